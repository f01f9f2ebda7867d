/*
 * Brings the x and y scale of a transform to the show or hide value, by a tween or in a single
 * step. Both routes write through OnScale_Update and end in OnComplete, but only the tween reports
 * a start.
 */
#include "motion/ObjectAnimation_EngineScale.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimation_EngineScale::Describe(Type<ObjectAnimation_EngineScale>& type) {
    type.Field("_showScale", &ObjectAnimation_EngineScale::_showScale);
    type.Field("_showEaseType", &ObjectAnimation_EngineScale::_showEaseType);
    type.Field("_hideScale", &ObjectAnimation_EngineScale::_hideScale);
    type.Field("_hideEaseType", &ObjectAnimation_EngineScale::_hideEaseType);
    type.Field("_scaleTransform", &ObjectAnimation_EngineScale::_scaleTransform).OrOwn().Required();
    type.Handler("OnScale_Start", &ObjectAnimation_EngineScale::OnScale_Start);
    type.Handler("OnScale_Update", &ObjectAnimation_EngineScale::OnScale_Update);
    type.Handler("OnScale_Complete", &ObjectAnimation_EngineScale::OnScale_Complete);
}

float ObjectAnimation_EngineScale::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    // x stands for both axes, since OnScale_Update gives them the same value. From 0.25 to a show
    // scale of 1 the difference is 0.75.
    return Tween::Duration(ScaleWhen(toVisibleState) - _scaleTransform->LocalScale().x, speed);
}

void ObjectAnimation_EngineScale::Init_Virtual(VISIBLE_STATE startVisibleState) {
    // A tween still running would write over the start scale at its next update.
    Stop();
    if (startVisibleState != VISIBLE_STATE::none) OnScale_Update(ScaleWhen(startVisibleState));
}

void ObjectAnimation_EngineScale::SetScale(float scale, float time, float delay, TweenEase ease) {
    Stop();
    // The jump completes before this call returns, so whatever waits for the end must be ready
    // before the call.
    if (time == 0) {
        OnScale_Update(scale);
        OnComplete();
        return;
    }
    // The start is read now and not after the delay, so a show that interrupts a hide grows from
    // the scale the hide had reached.
    Tween::Value(Object(), {.from = _scaleTransform->LocalScale().x,
                            .to = scale,
                            .time = time,
                            .delay = delay,
                            .ease = ease,
                            .onStart = "OnScale_Start",
                            .onUpdate = "OnScale_Update",
                            .onComplete = "OnScale_Complete"});
}

}  // namespace hayloft
