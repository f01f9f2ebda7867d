#include "motion/Object_UpdaterValue.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Object_UpdaterValue::Describe(Type<Object_UpdaterValue>& type) {
    type.Field("_curValue", &Object_UpdaterValue::_curValue);
    type.Handler("OnValue_Update", &Object_UpdaterValue::OnValue_Update);
    type.Handler("OnValue_Complete", &Object_UpdaterValue::OnValue_Complete);
    type.Handler("OnValue_Loop", &Object_UpdaterValue::OnValue_Loop);
}

void Object_UpdaterValue::Init(float value) {
    Tween::Stop(Object());
    SetValue(value);
}

void Object_UpdaterValue::SetValue(float value) {
    _curValue = value;
    OnUpdateValue_Update();
}

void Object_UpdaterValue::Set(float value, float speed, TweenEase ease, Action onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    SetValue(speed, value, ease, TweenLoop::none, "OnValue_Complete");
}

void Object_UpdaterValue::SetLoop(float val_min, float val_max, float speed_start, TweenEase easeType_start,
                                  float speed_loop, TweenEase easeType_loop) {
    _loopSpeed = speed_loop;
    _loopValue = val_min;
    _loopEaseType = easeType_loop;
    SetValue(speed_start, val_max, easeType_start, TweenLoop::none, "OnValue_Loop");
}

void Object_UpdaterValue::SetValue(float speed, float value, TweenEase ease, TweenLoop loop,
                                   std::string_view oncomplete) {
    Tween::Stop(Object());
    if (speed == 0) {
        SetValue(value);
        Object().Call(oncomplete);
        return;
    }
    Tween::Value(Object(), {.from = _curValue,
                            .to = value,
                            .time = Tween::Duration(value - _curValue, speed),
                            .ease = ease,
                            .loop = loop,
                            .onUpdate = "OnValue_Update",
                            .onComplete = oncomplete});
}

}  // namespace hayloft
