#pragma once

#include "motion/ObjectAnimator_Path.h"

namespace hayloft {

// Moves, turns and scales its object along a path, leg by leg. Each leg ends all other tweens of the object.
class ObjectAnimator : public Component {
public:
    using actionObjectAnimatorPath = Callback<void(ObjectAnimator_Path*)>;
    using actionObjectAnimatorPoint = Callback<void(ObjectAnimator_Point*)>;
    static void Describe(Type<ObjectAnimator>& type);

    // The transformer, itself initialised, names the transforms that are not configured.
    void Init(ObjectTransformer* objectTransformer);

    // The callbacks stay until the next Play.
    void Play(ObjectAnimator_Path* path, actionObjectAnimatorPath onActionPathComplete = {},
              actionObjectAnimatorPoint onActionPointComplete = {}, actionObjectAnimatorPoint onActionPointStart = {});
    void Begin(ObjectAnimator_Path* path);

    // Never passes its ends, whatever the ease.
    static Vec3 GetLerp(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }

protected:
    virtual void Init_Virtual() {}

private:
    using ANIMATOR_TYPE = ObjectAnimator_Point::ANIMATOR_TYPE;

    void OnPoint_Next();
    void OnPoint_Start();
    void OnPoint_Update(float t);
    void OnPoint_Complete();
    void UpdatePosition(float t);
    void UpdateRotation(float t);
    void UpdateScale(float t);
    void UpdateAlpha(float) {}

    // The one that is given a new parent.
    Ref<Transform> _transform;
    Ref<Transform> _transformPosition;
    Ref<Transform> _transformRotation;
    Ref<Transform> _transformScale;

    Ref<ObjectTransformer> _objectTransformer;
    bool _isInit = false;
    actionObjectAnimatorPath _onActionPathComplete;
    actionObjectAnimatorPoint _onActionPointComplete;
    actionObjectAnimatorPoint _onActionPointStart;
    Ref<ObjectAnimator_Path> _path;
    Ref<ObjectAnimator_Point> _point;
    // Counts the paths begun, which shows whether a callback has begun another.
    int _journey = 0;
    // Its own place along the path, which others may be travelling too.
    int _legsBegun = 0;
    Vec3 _pointStartPosition{0};
    Vec3 _pointStartRotation{0};
    Rotation _pointStartQuaternion = RotationOf(0);
    Vec3 _pointStartScale{1};
    // Reserved for the alpha channel, which animates nothing.
    [[maybe_unused]] float _pointStartAlpha = 0;
};

}  // namespace hayloft
