/*
 * Holds the scale and ease of each direction and turns a show or hide request into one SetScale
 * call with the matching pair. The tween then reports back through the OnScale handlers, which
 * move the transform and pass start and completion on.
 */
#pragma once

#include "motion/ObjectAnimation_Engine.h"

namespace hayloft {

// Grows a transform into view and shrinks it away. Without a duration it jumps at once, delay or not.
class ObjectAnimation_EngineScale : public ObjectAnimation_Engine {
public:
    static void Describe(Type<ObjectAnimation_EngineScale>& type);

    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

protected:
    void Hide_Virtual(float time, float delay) override { SetScale(_hideScale, time, delay, _hideEaseType); }
    void Show_Virtual(float time, float delay) override { SetScale(_showScale, time, delay, _showEaseType); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;

private:
    float ScaleWhen(VISIBLE_STATE state) const { return state == VISIBLE_STATE::show ? _showScale : _hideScale; }
    void SetScale(float scale, float time, float delay, TweenEase ease);
    void OnScale_Start() { OnStart(); }
    void OnScale_Update(float scale) { _scaleTransform->SetLocalScaleXY(Vec2(scale)); }
    void OnScale_Complete() { OnComplete(); }

    float _showScale = 1;
    // This ease overshoots: on the way to 1 the scale goes a little above 1 before it settles. Its
    // counterpart for hiding swells the object slightly before shrinking it.
    TweenEase _showEaseType = TweenEase::easeOutBack;
    float _hideScale = 0;
    TweenEase _hideEaseType = TweenEase::easeInBack;
    Ref<Transform> _scaleTransform;
};

}  // namespace hayloft
