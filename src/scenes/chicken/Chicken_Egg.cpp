/*
 * An egg is dragged or hatched depending on IsCanMove of its touch object. While that is true, a
 * release looks for a receiver under the egg and either rides its path or falls. Once the hay has
 * cleared it, a press hatches the egg instead. Both returns to the pool here set it true again, so
 * that the next egg handed out can be dragged.
 */
#include "scenes/chicken/Chicken_Egg.h"

#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/ObjectAnimator.h"
#include "motion/Object_Falling.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/chicken/Chicken_Hay.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Chicken_Egg::Describe(Type<Chicken_Egg>& type) {
    type.Base<PooledObject>();
    type.Field("_hay", &Chicken_Egg::_hay).Required();
    type.Field("_objectAnimator", &Chicken_Egg::_objectAnimator).OrOwn().Required();
    type.Field("_falling", &Chicken_Egg::_falling).OrOwn().Required();
    type.Field("_objectsTag", &Chicken_Egg::_objectsTag).Required();
}

void Chicken_Egg::init() {
    _objectAnimator->Init(_objectTransformer);
    _falling->Init(_objectSize);
}

void Chicken_Egg::onTouch_Down(const Touches&) {
    if (_touchObject->IsCanMove()) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_egg);
    _hay->OnEgg_TouchDown();
    _touchObject->SetIsCanMove(true);
    ReturnToPool();
}

void Chicken_Egg::onTouch_UpUniversal(const Touches&) {
    if (!_touchObject->IsCanMove()) return;
    // Off before the egg rides or falls, so that it cannot be caught on the way. The hay turns it
    // on again when the egg has arrived.
    SetTouchable(false);
    const Ref<IChicken_Egg> receiver = ReceiverUnder<IChicken_Egg>(*_objectSize, _objectsTag);
    ObjectAnimator_Path* path = receiver ? receiver->GetPath(this) : nullptr;
    // Nothing under the egg and a receiver without room end alike, with the egg thrown down.
    if (!path) {
        Throw(*this, *_falling, {this, &Chicken_Egg::OnFalling_Complete});
        return;
    }
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    // Captured by copy, since the local may be gone when the ride ends.
    _objectAnimator->Play(path, [receiver](ObjectAnimator_Path* ridden) { receiver->OnAnimatorPath_Complete(ridden); });
}

void Chicken_Egg::OnFalling_Complete() {
    _touchObject->SetIsCanMove(true);
    ReturnToPool();
}

void Chicken_ChickenEgg::Describe(Type<Chicken_ChickenEgg>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolEgg", &Chicken_ChickenEgg::_poolEgg).Required();
}

void Chicken_ChickenEgg::onTouch_Down(const Touches& touches) {
    _jelly->Play();
    HandItemToFinger(_poolEgg, touches);
}

}  // namespace hayloft
