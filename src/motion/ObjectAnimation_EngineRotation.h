#pragma once

#include "motion/ObjectAnimation_Engine.h"

namespace hayloft {

// Turns a transform between two world angles, from where it is as an angle of 0 up to 360. It never jumps at once.
class ObjectAnimation_EngineRotation : public ObjectAnimation_Engine {
public:
    static void Describe(Type<ObjectAnimation_EngineRotation>& type);

    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

protected:
    void Hide_Virtual(float time, float delay) override { SetAngle(_hideAngle, time, delay, _hideEaseType); }
    void Show_Virtual(float time, float delay) override { SetAngle(_showAngle, time, delay, _showEaseType); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;

private:
    float AngleWhen(VISIBLE_STATE state) const { return state == VISIBLE_STATE::show ? _showAngle : _hideAngle; }
    void SetAngle(float angle, float time, float delay, TweenEase ease);
    void OnAngle_Start() { OnStart(); }
    void OnAngle_Update(float angle) { _rotationTransform->SetAngle(angle); }
    void OnAngle_Complete() { OnComplete(); }

    float _showAngle = 0;
    TweenEase _showEaseType = TweenEase::easeInOutSine;
    float _hideAngle = 0;
    TweenEase _hideEaseType = TweenEase::easeInOutSine;
    Ref<Transform> _rotationTransform;
};

}  // namespace hayloft
