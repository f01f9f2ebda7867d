/*
 * Moves the owner's root with a tween that runs on the plugin's own object. Each Move overload
 * ends in the longest one, which stores the callbacks and end points and then passes through
 * start, update and completion, by tween or directly. A new move replaces the one under way, whose
 * waiting callbacks are not called. The range functions choose a target x but do not move
 * anything.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

// With a range of 0 to 10, from 5 and a distance of 3, a draw counts up to 2 or from 8. The limit
// on draws ends the loop where the range has no such point, as with 0 to 2, from 1 and a distance
// of 3.
float FarEnoughX(Vec2 range, float from, float minDistance, int mostDraws) {
    for (int draws = 1;; ++draws) {
        const float x = Random::Range(range);
        if (std::abs(x - from) >= minDistance || draws >= mostDraws) return x;
    }
}

void Puzzle_ObjectPlugin_Move::Describe(Type<Puzzle_ObjectPlugin_Move>& type) {
    type.Field("_dircetionTransform", &Puzzle_ObjectPlugin_Move::_dircetionTransform);
    type.Field("_moveRangeX", &Puzzle_ObjectPlugin_Move::_moveRangeX);
    type.Field("_minDistX", &Puzzle_ObjectPlugin_Move::_minDistX);
    type.Handler("OnMove_Start", &Puzzle_ObjectPlugin_Move::OnMove_Start);
    type.Handler("OnMove_Update", &Puzzle_ObjectPlugin_Move::OnMove_Update);
    type.Handler("OnMove_Complete", &Puzzle_ObjectPlugin_Move::OnMove_Complete);
}

Transform& Puzzle_ObjectPlugin_Move::Carried() const {
    return _puzzleObject->RootTransform();
}

void Puzzle_ObjectPlugin_Move::Move(Vec3 posTo, float speed, float delay, TweenEase easeType,
                                    actionObjectPlugin onActionStart, actionObjectPlugin onActionComplete,
                                    actionObjectPlugin onActionUpdate) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    _onActionUpdate = std::move(onActionUpdate);
    _easeType = easeType;
    _t = 0;
    // Taken at the call and not after the delay, so the owner should stay where it is until the
    // move starts.
    _posFrom = Carried().Position();
    _posTo = posTo;
    Tween::Stop(Object());

    // The delay is not used here. Completion comes last because its callback may already order the
    // next move.
    if (speed == 0) {
        OnMove_Start();
        OnMove_Update(1);
        OnMove_Complete();
        return;
    }
    _isMove = true;
    // The ease is left out, since OnMove_Update applies it to each axis; giving it here too would
    // apply it twice. The duration counts x and y but not z.
    Tween::Value(Object(), {.time = Tween::Duration(glm::distance(Vec2(_posFrom), Vec2(_posTo)), speed),
                            .delay = delay,
                            .onStart = "OnMove_Start",
                            .onUpdate = "OnMove_Update",
                            .onComplete = "OnMove_Complete"});
}

void Puzzle_ObjectPlugin_Move::Move(Vec3 posTo, float speed, float delay, TweenEase easeType,
                                    actionObjectPlugin onActionComplete) {
    Move(posTo, speed, delay, easeType, nullptr, std::move(onActionComplete));
}

void Puzzle_ObjectPlugin_Move::Move(float posToX, float speed, float delay, TweenEase easeType,
                                    actionObjectPlugin onActionStart, actionObjectPlugin onActionComplete) {
    const Vec3 now = Carried().Position();
    Move(Vec3(posToX, now.y, now.z), speed, delay, easeType, std::move(onActionStart), std::move(onActionComplete));
}

// IsMove stays true after this, and T keeps its last value.
void Puzzle_ObjectPlugin_Move::Stop() {
    _onActionStart = nullptr;
    _onActionComplete = nullptr;
    Tween::Stop(Object());
}

void Puzzle_ObjectPlugin_Move::OnMove_Start() {
    // From 5 to 2 gives 3, and positive faces left.
    SetDirection(_posFrom.x - _posTo.x);
    _onActionStart.Take()(this);
}

void Puzzle_ObjectPlugin_Move::OnMove_Update(float t) {
    _t = t;
    Vec3 position = Carried().Position();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The position is read afresh, so an axis with equal ends keeps what others do to it, such
        // as a change of y during a move along x.
        if (_posFrom[axis] == _posTo[axis]) continue;
        position[axis] = TweenFunction::GetValue(_easeType, _posFrom[axis], _posTo[axis], t);
    }
    Carried().SetPosition(position);
    _onActionUpdate(this);
}

void Puzzle_ObjectPlugin_Move::OnMove_Complete() {
    _isMove = false;
    _onActionComplete.Take()(this);
}

void Puzzle_ObjectPlugin_Move::SetDirection(float sign) {
    if (!_dircetionTransform) return;
    const Vec2 scale = _dircetionTransform->LocalScale();
    // The absolute value keeps the size and drops the old direction: -0.8 with a sign of 3 becomes
    // 0.8.
    _dircetionTransform->SetLocalScaleXY({std::abs(scale.x) * Sign(sign), scale.y});
}

float Puzzle_ObjectPlugin_Move::GetDirection() const {
    return Sign((_dircetionTransform ? *_dircetionTransform : Carried()).LocalScale().x);
}

void Puzzle_ObjectPlugin_Move::SetRangeX(Vec2 rangeX, float mindistk) {
    _moveRangeX = rangeX;
    // A range of -4 to 4 with 4 gives a distance of 2. From the middle, the ends are half the
    // width away, so `mindistk` must be above 2 to leave room for targets there.
    _minDistX = std::abs(rangeX.x - rangeX.y) / mindistk;
}

float Puzzle_ObjectPlugin_Move::GetPosX() const {
    return FarEnoughX(_moveRangeX, Carried().Position().x, _minDistX);
}

}  // namespace hayloft
