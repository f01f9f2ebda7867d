/*
 * Turns a transform to the angle of the wanted state with a tween that calls back into this object
 * by handler name. The tween and the initial placement both write the angle through
 * OnAngle_Update, so there is one place where the transform changes.
 */
#include "motion/ObjectAnimation_EngineRotation.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimation_EngineRotation::Describe(Type<ObjectAnimation_EngineRotation>& type) {
    type.Field("_showAngle", &ObjectAnimation_EngineRotation::_showAngle);
    type.Field("_showEaseType", &ObjectAnimation_EngineRotation::_showEaseType);
    type.Field("_hideAngle", &ObjectAnimation_EngineRotation::_hideAngle);
    type.Field("_hideEaseType", &ObjectAnimation_EngineRotation::_hideEaseType);
    type.Field("_rotationTransform", &ObjectAnimation_EngineRotation::_rotationTransform).OrOwn().Required();
    // SetAngle names these three handlers by string, so a name changed here must change there too.
    type.Handler("OnAngle_Start", &ObjectAnimation_EngineRotation::OnAngle_Start);
    type.Handler("OnAngle_Update", &ObjectAnimation_EngineRotation::OnAngle_Update);
    type.Handler("OnAngle_Complete", &ObjectAnimation_EngineRotation::OnAngle_Complete);
}

float ObjectAnimation_EngineRotation::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    // The plain difference counts, not the shorter turn: from 350 to a show angle of 10 it is
    // -340, and the tween runs the same way round.
    return Tween::Duration(AngleWhen(toVisibleState) - _rotationTransform->Angle(), speed);
}

void ObjectAnimation_EngineRotation::Init_Virtual(VISIBLE_STATE startVisibleState) {
    // AngleWhen takes every state but show as hide, so without this test none would turn the
    // object to its hide angle.
    if (startVisibleState != VISIBLE_STATE::none) OnAngle_Update(AngleWhen(startVisibleState));
}

void ObjectAnimation_EngineRotation::SetAngle(float angle, float time, float delay, TweenEase ease) {
    Stop();
    Tween::Value(Object(), {.from = _rotationTransform->Angle(),
                            .to = angle,
                            .time = time,
                            .delay = delay,
                            .ease = ease,
                            .onStart = "OnAngle_Start",
                            .onUpdate = "OnAngle_Update",
                            .onComplete = "OnAngle_Complete"});
}

}  // namespace hayloft
