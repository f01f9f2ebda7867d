/*
 * Takes pooled food through one use. Init resets it and hands it to the fingers, a release ends
 * the drag and throws it, and either the last bite or the end of the fall returns it to the pool.
 */
#include "puzzle/eating/Puzzle_EatingFood.h"

#include "motion/ObjectSize.h"
#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "puzzle/ScreenRoot.h"
#include "touch/TouchController.h"

namespace hayloft {

void Puzzle_EatingFood::Describe(Type<Puzzle_EatingFood>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_eatingPiece", &Puzzle_EatingFood::_eatingPiece).OrOwn().Required();
    type.Field("_falling", &Puzzle_EatingFood::_falling).OrOwn().Required();
    type.Field("_touchObject", &Puzzle_EatingFood::_touchObject).OrOwn().Required();
    type.Field("_objectSize", &Puzzle_EatingFood::_objectSize).OrOwn().Required();
    type.Field("_completeAction", &Puzzle_EatingFood::_completeAction);
}

void Puzzle_EatingFood::Init(const Touches& touches) {
    _biteCount = 0;
    _eatingPiece->OnEatingPiece_Bite = {this, &Puzzle_EatingFood::OnEatingPiece_Bite};
    _eatingPiece->OnEatingPiece_EatComplete = {this, &Puzzle_EatingFood::OnEatingPiece_EatComplete};
    // The piece starts with its collider off; OnTouch_Down switches it on.
    _eatingPiece->Init(false);

    // The new parent comes first, since the angle and scale set next are local and must be
    // relative to it.
    MoveUnderScreenRoot(*_transform);
    _transform->SetLocalAngle(0);
    _transform->SetLocalScale(Vec3(1));
    // The bounds are still those of the end of its last fall.
    _objectSize->ReInit();
    _falling->Init(_objectSize);
    TouchController::instance->AddObjectWithTouch(_touchObject, touches);
}

void Puzzle_EatingFood::LeaveTheHand() {
    _touchObject->SetTouchable(false);
    _eatingPiece->OnTouch_UpUniversal();
}

void Puzzle_EatingFood::OnEatingPiece_EatComplete() {
    // With `none`, eaten-up food stays in the hand, and is thrown on release like any other.
    if (_completeAction != COMPLETE_ACTION::setPool) return;
    // Or else its next use would follow this finger too.
    LeaveTheHand();
    SetPool();
}

void Puzzle_EatingFood::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    LeaveTheHand();
    // This food goes back from OnEatingPiece_EatComplete. A throw would return it a second time
    // when the fall ends.
    if (_eatingPiece->IsComplete() && _completeAction == COMPLETE_ACTION::setPool) return;
    Throw(*_touchObject, *_falling, {this, &Puzzle_EatingFood::OnFalling_Complete});
}

}  // namespace hayloft
