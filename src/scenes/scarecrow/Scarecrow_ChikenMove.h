#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Scarecrow_Chiken;

// Carries a chicken along x and turns it that way. It needs an object of its own, whose tweens it stops.
class Scarecrow_ChikenMove : public Component {
public:
    static void Describe(Type<Scarecrow_ChikenMove>& type);

    void Init(Scarecrow_Chiken* chiken);
    // To somewhere between its two points. A negative delay is a random pause. The callbacks are one-shot.
    void Walk(float delay, Action onActionStart, Action onActionComplete);
    // At once, and fast, to its refuge.
    void Scared(Action onActionStart, Action onActionComplete);
    void Move(float delay, float speed, float x);
    void Stop();

    // Of the last move.
    float Speed() const { return _speed; }

private:
    void OnMove_Start();
    void OnMove_Update(float t);
    void OnMove_Complete() { _onActionComplete.Take()(); }

    Ref<Transform> _transformDirrection;
    Ref<Transform> _pointLeft;
    Ref<Transform> _pointRight;
    Ref<Transform> _pointScared;
    Vec2 _speed_WalkRange{0};
    Vec2 _delay_WalkRange{0, 2};
    Vec2 _speed_ScareRanged{0};
    Ref<Scarecrow_Chiken> _chiken;
    Action _onActionStart;
    Action _onActionComplete;
    float _fromX = 0;
    float _toX = 0;
    float _speed = 0;
};

}  // namespace hayloft
