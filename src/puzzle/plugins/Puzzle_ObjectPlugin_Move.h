#pragma once

#include "platform/tween/TweenFunction.h"
#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

// A random x in the range that is at least `minDistance` from `from`, or the last of `mostDraws` draws when none was.
float FarEnoughX(Vec2 range, float from, float minDistance, int mostDraws = 101);

// Carries its owner to a point of the world and turns it that way. It needs an object of its own, whose tweens it
// stops.
class Puzzle_ObjectPlugin_Move : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Move>& type);

    // `speed` is a speed-or-time; at 0 the whole move happens inside the call. Axes on which the owner is already
    // there are left to others. The start and completion callbacks are one-shot.
    void Move(Vec3 posTo, float speed, float delay, TweenEase easeType, actionObjectPlugin onActionStart,
              actionObjectPlugin onActionComplete, actionObjectPlugin onActionUpdate = nullptr);
    void Move(Vec3 posTo, float speed, float delay, TweenEase easeType, actionObjectPlugin onActionComplete = nullptr);
    void Move(float posToX, float speed, float delay, TweenEase easeType, actionObjectPlugin onActionStart,
              actionObjectPlugin onActionComplete);
    void Stop();

    // From the order of a move to its completion, which Stop is not.
    bool IsMove() const { return _isMove; }
    // The progress of the move, from 0 to 1.
    float T() const { return _t; }

    // Positive faces left, as everything is drawn.
    void SetDirection(float sign);
    float GetDirection() const;

    // Targets lie in the range, and at least its width divided by `mindistk` from the owner.
    void SetRangeX(Vec2 rangeX, float mindistk);
    float GetPosX() const;

private:
    Transform& Carried() const;
    void OnMove_Start();
    void OnMove_Update(float t);
    void OnMove_Complete();

    Ref<Transform> _dircetionTransform;
    actionObjectPlugin _onActionStart;
    actionObjectPlugin _onActionComplete;
    actionObjectPlugin _onActionUpdate;
    Vec2 _moveRangeX{0};
    float _minDistX = 0;
    float _t = 0;
    bool _isMove = false;
    Vec3 _posFrom{0};
    Vec3 _posTo{0};
    TweenEase _easeType = TweenEase::linear;
};

}  // namespace hayloft
