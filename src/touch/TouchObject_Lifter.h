#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace hayloft {

// Lets the picture of something that is picked up glide under the finger and grow to its full size. Its position
// container is a child of the dragged object, by default its own, and a lift stops that child's other tweens.
class TouchObject_Lifter : public Component {
public:
    using actionLifter = Callback<void(Vec2)>;

    static void Describe(Type<TouchObject_Lifter>& type);

    // Gets the shift of every step of a lift.
    actionLifter OnLifter_PositionUpdate;

    // The point of the picture that goes under the finger.
    Transform& LifterTransform() const { return _transform ? *_transform : GetTransform(); }
    void SetScaleContainer(Transform* container) { _scaleContainer = container; }

    // Notes where the containers rest, the first time only.
    void Init();
    void OnTouch_Down(Vec3 globalPos);
    Vec3 OnTouch_Up();
    // Moves the position container to a local position; `speed` is a speed-or-time.
    void OnLocalMove(Vec2 pos, float speed);
    float GetLocalMoveTime(Vec2 pos, float speed) const;
    // How long the last lift takes; -1 before the first.
    float GetTouch_MoveTime() const { return _localMoveTime; }

    // Puts the position container back at once, and gives the offset that it had in the world.
    Vec3 ResetPosition();
    // Puts the scale container back, and gives the change.
    Vec3 ResetScale();

private:
    void OnLocalMove_Update(float t);

    Ref<Transform> _transform;
    Ref<Transform> _positionContainer;
    Ref<Transform> _scaleContainer;
    float _speed = 2;
    float _minTime = 0.25f;

    Vec3 startLocalPosition{0};
    Vec3 startLocalScale{0};
    bool isInit = false;
    float _localMoveTime = -1;
    TweenId _lift = TweenId::none;
    Vec3 _posFrom{0};
    Vec3 _posTo{0};
    Vec3 _scaleFrom{1};
    Vec3 _scaleTo{1};
};

}  // namespace hayloft
