#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

// One tweened number that tells its listeners of every change. It shares its object with no other tween.
class Object_UpdaterValue : public Component {
public:
    static void Describe(Type<Object_UpdaterValue>& type);

    void Init(float value);
    // These two leave a running tween alone.
    void Set(float value) { SetValue(value); }
    void SetValue(float value);

    // Every `speed` is a speed-or-time.
    void Set(float value, float speed, TweenEase ease, Action onActionComplete = {});
    // Goes to `val_max`, and from there back and forth to `val_min` for ever.
    void SetLoop(float val_min, float val_max, float speed_start, TweenEase easeType_start, float speed_loop,
                 TweenEase easeType_loop);
    void SetValue(float speed, float value, TweenEase ease, TweenLoop loop, std::string_view oncomplete);

    float CurValue() const { return _curValue; }

    Event<void()> OnUpdateValue_Update;

private:
    void OnValue_Update(float value) { SetValue(value); }
    void OnValue_Complete() { _onActionComplete.Take()(); }
    void OnValue_Loop() { SetValue(_loopSpeed, _loopValue, _loopEaseType, TweenLoop::pingPong, ""); }

    float _curValue = 0;
    float _loopSpeed = 0;
    float _loopValue = 0;
    TweenEase _loopEaseType = TweenEase::linear;
    Action _onActionComplete;
};

}  // namespace hayloft
