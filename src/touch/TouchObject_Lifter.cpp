/*
 * Glides a picture to the finger on a press and puts it back on the release. OnLocalMove stores
 * the two ends of a lift and starts one tween, whose steps OnLocalMove_Update turns into a
 * position, a scale and a shift for the callback. Init has to note the rest position and scale
 * before anything is moved, so both touch handlers call it first.
 */
#include "touch/TouchObject_Lifter.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void TouchObject_Lifter::Describe(Type<TouchObject_Lifter>& type) {
    type.Field("_transform", &TouchObject_Lifter::_transform);
    type.Field("_positionContainer", &TouchObject_Lifter::_positionContainer).OrOwn();
    type.Field("_scaleContainer", &TouchObject_Lifter::_scaleContainer);
    type.Field("_speed", &TouchObject_Lifter::_speed);
    type.Field("_minTime", &TouchObject_Lifter::_minTime);
    type.Handler("OnLocalMove_Update", &TouchObject_Lifter::OnLocalMove_Update);
}

void TouchObject_Lifter::Init() {
    if (std::exchange(isInit, true)) return;
    _transform = &LifterTransform();
    if (_positionContainer) startLocalPosition = _positionContainer->LocalPosition();
    if (_scaleContainer) startLocalScale = _scaleContainer->LocalScale();
}

void TouchObject_Lifter::OnTouch_Down(Vec3 globalPos) {
    Init();
    // The target is the rest position plus the way from the lifter point to the finger: with the
    // point at (1, 2), the finger at (3, 2) and a rest of (0, 0.5), it is (2, 0.5).
    OnLocalMove(globalPos - _transform->Position() + startLocalPosition, _speed);
}

Vec3 TouchObject_Lifter::OnTouch_Up() {
    Init();
    return ResetPosition();
}

void TouchObject_Lifter::OnLocalMove(Vec2 pos, float speed) {
    if (!_positionContainer) return;
    Tween::Stop(_positionContainer->Object());
    // The lift runs on this object, which need not be the container's and may have tweens of its own.
    Tween::Stop(_lift);
    // A zero speed places the container at once, with no step reported and _localMoveTime left as
    // it was.
    if (speed == 0) {
        _positionContainer->SetLocalPosition({pos, 0});
        return;
    }
    _localMoveTime = GetLocalMoveTime(pos, speed);
    _posFrom = _positionContainer->LocalPosition();
    _posTo = {pos, 0};
    if (_scaleContainer) _scaleFrom = _scaleContainer->LocalScale();
    _lift = Tween::Value(Object(),
                         {.time = _localMoveTime, .ease = TweenEase::easeInOutSine, .onUpdate = "OnLocalMove_Update"});
}

float TouchObject_Lifter::GetLocalMoveTime(Vec2 pos, float speed) const {
    const float time = Tween::Duration(glm::distance(Vec2(_positionContainer->LocalPosition()), pos), speed);
    // Only a positive speed gets the lower limit, so that a very short way still shows as a glide.
    return speed > 0 ? std::max(time, _minTime) : time;
}

Vec3 TouchObject_Lifter::ResetPosition() {
    if (!_positionContainer) return Vec3(0);
    // Measured first, because the move below overwrites the position at once.
    const Vec2 offset = _positionContainer->LocalPosition() - startLocalPosition;
    OnLocalMove(startLocalPosition, 0);
    return {offset * Vec2(_positionContainer->Scale()), 0};
}

Vec3 TouchObject_Lifter::ResetScale() {
    Init();
    if (!_scaleContainer) return Vec3(0);
    // Rest minus current, the opposite sense to ResetPosition: from 1 back to 0.5 gives -0.5.
    const Vec3 change = startLocalScale - _scaleContainer->LocalScale();
    _scaleContainer->SetLocalScale(startLocalScale);
    return change;
}

void TouchObject_Lifter::OnLocalMove_Update(float t) {
    Vec2 shift{0};
    if (_positionContainer) {
        const Vec2 position = Lerp(_posFrom, _posTo, t);
        // Taken against the present position, so each step reports just its own part of the way.
        shift = position - Vec2(_positionContainer->LocalPosition());
        _positionContainer->SetLocalPositionXY(position);
    }
    if (_scaleContainer) _scaleContainer->SetLocalScale({Vec2(Lerp(_scaleFrom, _scaleTo, t)), 1});
    OnLifter_PositionUpdate(shift);
}

}  // namespace hayloft
