/*
 * Turns two blades by opposite angles with a single tween. A touch opens them, Play closes them,
 * and the end of closing reopens them and reports the snip. _angleFrom changes when a movement
 * completes, so the next one starts where the last ended.
 */
#include "scenes/sheep/Sheep_ScissorsAnim.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Sheep_ScissorsAnim::Describe(Type<Sheep_ScissorsAnim>& type) {
    type.Field("_up", &Sheep_ScissorsAnim::_up).Required();
    type.Field("_down", &Sheep_ScissorsAnim::_down).Required();
    type.Field("_angleMax", &Sheep_ScissorsAnim::_angleMax);
    type.Field("_speedIn", &Sheep_ScissorsAnim::_speedIn);
    type.Field("_speedOut", &Sheep_ScissorsAnim::_speedOut);
    type.Handler("OnAngle_Update", &Sheep_ScissorsAnim::OnAngle_Update);
    type.Handler("OnAngle_InComplete", &Sheep_ScissorsAnim::OnAngle_InComplete);
    type.Handler("OnAngle_OutComplete", &Sheep_ScissorsAnim::OnAngle_OutComplete);
}

void Sheep_ScissorsAnim::Init() {
    _startAngleUp = _up->LocalAngle();
    _startAngleDown = _down->LocalAngle();
}

void Sheep_ScissorsAnim::Play() {
    // From 20 to -20 at 300 degrees a second, closing takes about 0.13 seconds; reopening at 150
    // takes twice that.
    if (!_isAnim) SetAngle(-_angleMax, _speedIn, TweenEase::easeOutSine, "OnAngle_InComplete");
}

void Sheep_ScissorsAnim::Open() {
    SetAngle(_angleMax, _speedOut, TweenEase::linear, "OnAngle_OutComplete");
}

void Sheep_ScissorsAnim::OnTouch_Up() {
    _angleFrom = 0;
    // The stopped tween no longer reaches the handler that clears this flag, and Play would stay
    // blocked if it were left set.
    _isAnim = false;
    Tween::Stop(Object());
    _up->SetLocalAngle(_startAngleUp);
    _down->SetLocalAngle(_startAngleDown);
}

void Sheep_ScissorsAnim::SetAngle(float z, float speed, TweenEase ease, std::string_view onComplete) {
    _angleTo = z;
    _isAnim = true;
    // The time follows from the distance, so `speed` must be above zero.
    Tween::Value(Object(), {.time = std::abs(_angleFrom - z) / speed,
                            .ease = ease,
                            .onUpdate = "OnAngle_Update",
                            .onComplete = onComplete});
}

void Sheep_ScissorsAnim::OnAngle_Update(float t) {
    const float angle = Lerp(_angleFrom, _angleTo, t);
    _up->SetLocalAngle(angle);
    _down->SetLocalAngle(-angle);
}

void Sheep_ScissorsAnim::OnAngle_InComplete() {
    // Updated before Open, which measures its distance and starts its motion from here.
    _angleFrom = _angleTo;
    Open();
    OnScissorsAnim_Update();
}

void Sheep_ScissorsAnim::OnAngle_OutComplete() {
    _isAnim = false;
    _angleFrom = _angleTo;
}

}  // namespace hayloft
