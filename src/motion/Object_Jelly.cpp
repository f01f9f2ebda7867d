#include "motion/Object_Jelly.h"

#include "motion/Envelope.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Object_Jelly::Describe(Type<Object_Jelly>& type) {
    type.Field("_transform", &Object_Jelly::_transform).OrOwn().Required();
    type.Field("_time", &Object_Jelly::_time);
    type.Field("_delay", &Object_Jelly::_delay);
    type.Field("_scaleA", &Object_Jelly::_scaleA);
    type.Field("_scaleT", &Object_Jelly::_scaleT);
    type.Field("_waveLength", &Object_Jelly::_waveLength);
    type.Handler("OnJelly_Update", &Object_Jelly::OnJelly_Update);
    type.Handler("Jelly_Complete", &Object_Jelly::Jelly_Complete);
}

void Object_Jelly::Init() {
    _isPlay = false;
    if (!std::exchange(_isInit, true)) _localScale = _transform->LocalScale();
}

void Object_Jelly::ReInit() {
    _isInit = false;
    Init();
}

void Object_Jelly::Play(float delay) {
    _onActionComplete = nullptr;
    SetJelly(delay);
}

void Object_Jelly::Play(actionJelly onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    SetJelly(0);
}

void Object_Jelly::Stop() {
    Tween::Stop(Object());
    Init();
    _transform->SetLocalScale(_localScale);
}

void Object_Jelly::SetJelly(float delay) {
    Init();
    _isPlay = true;
    Tween::Stop(Object());
    Tween::Value(Object(), {.from = 0,
                            .to = _waveLength,
                            .time = _time,
                            .delay = delay,
                            .onUpdate = "OnJelly_Update",
                            .onComplete = "Jelly_Complete"});
}

void Object_Jelly::OnJelly_Update(float t) {
    const float swing = _scaleA * Envelope(t) * std::sin(_scaleT * t);
    _transform->SetLocalScale({_localScale.x - swing, _localScale.y + swing, 1});
}

void Object_Jelly::Jelly_Complete() {
    _isPlay = false;
    _onActionComplete.Take()();
}

}  // namespace hayloft
