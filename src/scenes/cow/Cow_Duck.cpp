/*
 * Swims follow one another without end: Move picks a target and starts a delayed tween, whose
 * completion calls Move again with a new pause. A tap only plays the jelly and leaves the swim
 * alone. The tween calls back by name, so the names given in Move must match the handlers in
 * Describe.
 */
#include "scenes/cow/Cow_Duck.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

namespace hayloft {
namespace {

constexpr float kLeftmost = 1;
constexpr float kSpeed = 0.025f;
constexpr Vec2 kPause{3, 7};
// A swim covers at least one of so many parts of the range.
constexpr float kRangeParts = 3;

}  // namespace

void Cow_Duck::Describe(Type<Cow_Duck>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_scaleContainer", &Cow_Duck::_scaleContainer).Required();
    type.Handler("OnMove_Start", &Cow_Duck::OnMove_Start);
    type.Handler("OnMove_Update", &Cow_Duck::OnMove_Update);
    type.Handler("OnMove_Complete", &Cow_Duck::OnMove_Complete);
}

void Cow_Duck::setCollect_InitComplete() {
    // The right end stops half the duck's width short of the edge of the view.
    _posRange = {kLeftmost, CameraController::HalfViewWidth() - _objectSize->Size().x / 2};
    _mindist = std::abs(_posRange.x - _posRange.y) / kRangeParts;
    Move(Random::Range(kPause));
}

void Cow_Duck::onTouch_Down(const Touches&) {
    _jelly->Play();
}

void Cow_Duck::Move(float delay) {
    _posFrom = _transform->Position().x;
    _posTo = FarEnoughX(_posRange, _posFrom, _mindist);
    // Move is public and may come in the middle of a swim. Two tweens would both write the
    // position.
    Tween::Stop(Object());
    // The time follows from the distance: a swim of 0.5 takes 0.5 / 0.025 = 20 seconds. As it
    // eases in and out, kSpeed is the mean speed.
    Tween::Value(Object(), {.time = std::abs(_posTo - _posFrom) / kSpeed,
                            .delay = delay,
                            .ease = TweenEase::easeInOutSine,
                            .onStart = "OnMove_Start",
                            .onUpdate = "OnMove_Update",
                            .onComplete = "OnMove_Complete"});
}

void Cow_Duck::OnMove_Start() {
    // A swim from 1 to 2 gives -1 and mirrors the duck, while one to the left leaves it as drawn.
    _scaleContainer->SetLocalScale({Sign(_posFrom - _posTo), 1, 1});
}

void Cow_Duck::OnMove_Update(float t) {
    // Only x is driven. The y is read afresh at each update and put back.
    _transform->SetPositionXY({Lerp(_posFrom, _posTo, t), _transform->Position().y});
}

void Cow_Duck::OnMove_Complete() {
    Move(Random::Range(kPause));
}

}  // namespace hayloft
