#pragma once

#include "common/ObjectPoolItem.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPool;

// A puzzle object that travels in a pool item, and is told so at every take-out.
class IPuzzle_ObjectPool {
public:
    virtual ~IPuzzle_ObjectPool() = default;
    virtual void InitPool(Puzzle_ObjectPool* objectPool) = 0;
};

// The pool item around a puzzle object.
class Puzzle_ObjectPool : public ObjectPoolItem {
public:
    static void Describe(Type<Puzzle_ObjectPool>& type);
    void Check(ContentCheck& check) const override;

    template <class T = Puzzle_Object>
    T* PuzzleObject() const {
        return dynamic_cast<T*>(_puzzleObject.Get());
    }

    // Lets fingers that are down already drag the object.
    void AddObjectWithTouch(const Touches& touches);

protected:
    void InitPool_Virtual() override;

private:
    Ref<Puzzle_Object> _puzzleObject;
};

}  // namespace hayloft
