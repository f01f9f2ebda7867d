/*
 * Declares the engine that fades renderers; its show and hide differ just in the alpha and the
 * ease that they hand to SetScale.
 */
#pragma once

#include <vector>

#include "motion/ObjectAnimation_Engine.h"
#include "platform/render/Renderer.h"

namespace hayloft {

// Fades pictures in and out. The first one's alpha stands for them all.
class ObjectAnimation_EngineAlpha : public ObjectAnimation_Engine {
public:
    static void Describe(Type<ObjectAnimation_EngineAlpha>& type);

    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

protected:
    void Hide_Virtual(float time, float delay) override { SetScale(_hideAlpha, time, delay, _hideEaseType); }
    void Show_Virtual(float time, float delay) override { SetScale(_showAlpha, time, delay, _showEaseType); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;

private:
    // Anything but `show` gives the hide alpha, `none` included, so callers must sort that out
    // first.
    float AlphaWhen(VISIBLE_STATE state) const { return state == VISIBLE_STATE::show ? _showAlpha : _hideAlpha; }
    // With time and delay both 0 it completes before it returns.
    void SetScale(float alpha, float time, float delay, TweenEase ease);
    void OnAlpha_Start() { OnStart(); }
    void OnAlpha_Update(float alpha);
    void OnAlpha_Complete() { OnComplete(); }

    float _showAlpha = 1;
    TweenEase _showEaseType = TweenEase::linear;
    float _hideAlpha = 0;
    TweenEase _hideEaseType = TweenEase::linear;
    // Must hold at least one: the first gives the start of a fade and the way left.
    std::vector<Ref<Renderer>> _spriteRenderers;
};

}  // namespace hayloft
