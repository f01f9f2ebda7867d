#pragma once

#include <vector>

#include "motion/Rotation.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

class ObjectTransformer;

// A marker whose pose is the goal of one leg of a path, with the way to get there.
class ObjectAnimator_Point : public Component {
public:
    NAMED_MEMBER_ENUM(ANIMATOR_TYPE, position, rotation, scale, alpha);
    static void Describe(Type<ObjectAnimator_Point>& type);

    // The leg's seconds for an object that starts it now.
    float GetTime(const ObjectTransformer* objectTransformer) const;
    float GetTimePosition(const ObjectTransformer* objectTransformer) const;
    float GetTimeRotation(const ObjectTransformer* objectTransformer) const;
    float GetTimeScale(const ObjectTransformer* objectTransformer) const;
    float GetTimeAlpha(const ObjectTransformer*) const { return 0; }

    // The goal of a channel. On a local leg, position and rotation are relative to the marker.
    Vec3 GetValue(ANIMATOR_TYPE animType) const;
    Rotation GetQuaternion() const { return RotationOf(GetValue(ANIMATOR_TYPE::rotation).z); }

    Transform* Marker() const { return _transform; }

private:
    friend class ObjectAnimator;

    Ref<Transform> _transform;
    // Becomes the object's parent when the leg ends.
    Ref<Transform> _completeContainer;
    // A speed-or-time. A speed applies to the channel `_timecalcType`.
    float _speed = 1;
    float _delay = 0;
    TweenEase _easeType = TweenEase::easeInOutSine;
    // The object becomes the marker's child for the leg, and so follows a marker that moves.
    bool _isLocal = false;
    ANIMATOR_TYPE _timecalcType = ANIMATOR_TYPE::position;
    std::vector<ANIMATOR_TYPE> _animTypes;
};

}  // namespace hayloft
