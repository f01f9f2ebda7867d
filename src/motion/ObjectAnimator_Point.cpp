/*
 * Answers two questions about a leg for the animator: how long it takes and which value each
 * channel should reach. The time is either fixed or the distance between the object and the
 * marker, in one chosen channel, divided by the speed. Goals are read from the marker's transform
 * when asked for, so they follow it as it moves.
 */
#include "motion/ObjectAnimator_Point.h"

#include "motion/ObjectTransformer.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectAnimator_Point::Describe(Type<ObjectAnimator_Point>& type) {
    type.Field("_transform", &ObjectAnimator_Point::_transform).OrOwn().Required();
    type.Field("_completeContainer", &ObjectAnimator_Point::_completeContainer);
    type.Field("_speed", &ObjectAnimator_Point::_speed);
    type.Field("_delay", &ObjectAnimator_Point::_delay);
    type.Field("_easeType", &ObjectAnimator_Point::_easeType);
    type.Field("_isLocal", &ObjectAnimator_Point::_isLocal);
    type.Field("_timecalcType", &ObjectAnimator_Point::_timecalcType);
    type.Field("_animTypes", &ObjectAnimator_Point::_animTypes);
}

float ObjectAnimator_Point::GetTime(const ObjectTransformer* objectTransformer) const {
    // A speed of -2 means two seconds whatever the distance, and 0 means no time at all. This also
    // keeps zero out of the divisions below.
    if (_speed <= 0) return -_speed;
    switch (_timecalcType) {
        case ANIMATOR_TYPE::position:
            return GetTimePosition(objectTransformer);
        case ANIMATOR_TYPE::rotation:
            return GetTimeRotation(objectTransformer);
        case ANIMATOR_TYPE::scale:
            return GetTimeScale(objectTransformer);
        case ANIMATOR_TYPE::alpha:
            break;
    }
    return GetTimeAlpha(objectTransformer);
}

float ObjectAnimator_Point::GetTimePosition(const ObjectTransformer* objectTransformer) const {
    const auto* own = objectTransformer ? objectTransformer->GetObjectPosition() : nullptr;
    // Depth is left out, as it changes at once: a marker 3 across and 4 up is 5 away, so a speed
    // of 10 gives 0.5 seconds. Without a position transformer there is no distance to measure and
    // the time is 0.
    return own ? glm::length(Vec2(own->Target()->Position() - _transform->Position())) / _speed : 0;
}

float ObjectAnimator_Point::GetTimeRotation(const ObjectTransformer* objectTransformer) const {
    const auto* own = objectTransformer ? objectTransformer->GetObjectRotation() : nullptr;
    // The sign only tells the direction of the turn, and a time must not be negative.
    return own ? std::abs(DeltaAngle(own->Target()->Angle(), _transform->Angle())) / _speed : 0;
}

float ObjectAnimator_Point::GetTimeScale(const ObjectTransformer* objectTransformer) const {
    const auto* own = objectTransformer ? objectTransformer->GetObjectScale() : nullptr;
    return own ? glm::length(Vec2(own->Target()->Scale() - _transform->Scale())) / _speed : 0;
}

Vec3 ObjectAnimator_Point::GetValue(ANIMATOR_TYPE animType) const {
    // On a local leg the object is the marker's child, so the goals for position and rotation are
    // zero, the marker's own pose. Scale is compared in the same way on both kinds of leg.
    if (animType == ANIMATOR_TYPE::position && !_isLocal) return _transform->Position();
    if (animType == ANIMATOR_TYPE::rotation && !_isLocal) return {0, 0, _transform->Angle()};
    return animType == ANIMATOR_TYPE::scale ? _transform->Scale() : Vec3(0);
}

}  // namespace hayloft
