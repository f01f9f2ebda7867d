#pragma once

#include "puzzle/ExactPlugin.h"
#include "puzzle/Puzzle_ObjectCollider.h"
#include "puzzle/eating/Puzzle_EatingPiece_Plugin.h"

namespace hayloft {

// A part of something that can be eaten or filled. Its plugins hold the amount. Eaters sense it only while it is
// active, which is while its food is held.
class Puzzle_EatingPiece : public Puzzle_ObjectCollider {
public:
    using actionEatingPiece = Callback<void(Puzzle_EatingPiece*)>;

    static void Describe(Type<Puzzle_EatingPiece>& type);

    actionEatingPiece OnEatingPiece_Bite;
    actionEatingPiece OnEatingPiece_EatComplete;

    void Init(bool isactive);
    void ReInit(bool isactive);
    void ReInit();
    void SetActive(bool flag);
    // Its food was pressed, and released.
    void OnTouch_Down();
    void OnTouch_UpUniversal();

    void SetIncrease();
    // One bite.
    void SetDecrease();
    // Used up: eaten, or empty.
    bool IsComplete() const { return _plugins.front()->IsComplete(); }

    template <class T>
    T* GetPlugin() const {
        return LastExactPlugin<T>(_plugins);
    }

protected:
    virtual void setIncrease() {}
    virtual void setDecrease() {}
    virtual void reset() {}
    virtual void init() {}

private:
    std::vector<Ref<Puzzle_EatingPiece_Plugin>> _plugins;
};

}  // namespace hayloft
