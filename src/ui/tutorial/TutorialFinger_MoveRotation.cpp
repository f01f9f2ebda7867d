/*
 * Moves the finger around a centre by tweening an angle and placing the finger from it at each
 * update. SetParams stores the arc, Reset puts the finger at its start, and Play runs the tween,
 * whose end reports completion.
 */
#include "ui/tutorial/TutorialFinger_MoveRotation.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void TutorialFinger_MoveRotation::Describe(Type<TutorialFinger_MoveRotation>& type) {
    type.Handler("OnRotation_Start", &TutorialFinger_MoveRotation::OnRotation_Start);
    type.Handler("OnRotation_Update", &TutorialFinger_MoveRotation::OnRotation_Update);
    type.Handler("OnRotation_Complete", &TutorialFinger_MoveRotation::OnRotation_Complete);
}

void TutorialFinger_MoveRotation::SetParams(Transform* point, float rotationTime, float radius, float startAngle,
                                            float turnCount) {
    // Storing does not move the finger; the next Reset does.
    _point = point;
    _rotationTime = rotationTime;
    _radius = radius;
    _angleFrom = Radians(startAngle);
    // From 90 degrees, two turns end at 810 degrees, not back at 90, so the tween really goes
    // round twice. A negative count turns clockwise, and a count of 0 holds the finger still for
    // the whole time.
    _angleTo = Radians(startAngle + turnCount * 360);
}

void TutorialFinger_MoveRotation::Reset() {
    Tween::Stop(Object());
    // Stands in for a first update, without reporting a start.
    OnRotation_Update(_angleFrom);
}

void TutorialFinger_MoveRotation::Play() {
    Tween::Value(Object(), {.from = _angleFrom,
                            .to = _angleTo,
                            .time = _rotationTime,
                            .ease = TweenEase::easeInOutSine,
                            .onStart = "OnRotation_Start",
                            .onUpdate = "OnRotation_Update",
                            .onComplete = "OnRotation_Complete"});
}

void TutorialFinger_MoveRotation::OnRotation_Update(float angle) {
    // The centre is read at each update, so the circle travels with a moving point. The offset has
    // no depth, so the finger keeps its own.
    if (_point) _transform->SetPosition(GetPointPos(_point) + _radius * Vec3(std::cos(angle), std::sin(angle), 0));
}

}  // namespace hayloft
