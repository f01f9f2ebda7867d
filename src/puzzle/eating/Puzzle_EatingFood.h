#pragma once

#include "common/ObjectPoolItem.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "touch/TouchObject.h"

namespace hayloft {

class Object_Falling;
class ObjectSize;

// Food from a pool, which a source hands to the finger. It goes back when it has been eaten up or has fallen away.
class Puzzle_EatingFood : public ObjectPoolItem, public ITouchObject_Down, public ITouchObject_Up {
public:
    NAMED_MEMBER_ENUM(COMPLETE_ACTION, none, setPool);

    static void Describe(Type<Puzzle_EatingFood>& type);

    // Right after it was taken from its pool: these fingers drag it from now on.
    void Init(const Touches& touches);
    int BiteCount() const { return _biteCount; }

    void OnTouch_Down(TouchObject*, const Touches&) override { _eatingPiece->OnTouch_Down(); }
    void OnTouch_UpUniversal(TouchObject*, const Touches&) override;

protected:
    // It becomes untouchable, and no eater senses it any more.
    void LeaveTheHand();

    Ref<Puzzle_EatingPiece> _eatingPiece;
    Ref<Object_Falling> _falling;
    Ref<TouchObject> _touchObject;
    Ref<ObjectSize> _objectSize;
    int _biteCount = 0;

private:
    void OnEatingPiece_Bite() { ++_biteCount; }
    void OnEatingPiece_EatComplete();
    void OnFalling_Complete() { SetPool(); }

    // What happens when it is eaten up.
    COMPLETE_ACTION _completeAction = COMPLETE_ACTION::setPool;
};

}  // namespace hayloft
