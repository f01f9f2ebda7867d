#include "motion/Object_JellyExt.h"

#include "common/Helper.h"
#include "motion/Envelope.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Object_JellyExt::Describe(Type<Object_JellyExt>& type) {
    type.Field("_transform", &Object_JellyExt::_transform).OrOwn().Required();
    type.Field("_time", &Object_JellyExt::_time);
    type.Field("_scaleA", &Object_JellyExt::_scaleA);
    type.Field("_scaleT", &Object_JellyExt::_scaleT);
    type.Field("_isRndSign", &Object_JellyExt::_isRndSign);
    type.Field("_transformScale", &Object_JellyExt::_transformScale);
    type.Field("_transformRotation", &Object_JellyExt::_transformRotation);
    type.Field("_transformPosition", &Object_JellyExt::_transformPosition);
    type.Field("_playDelay", &Object_JellyExt::_playDelay);
    type.Field("_loopDelay", &Object_JellyExt::_loopDelay);
    type.Field("_loopType", &Object_JellyExt::_loopType);
    type.Handler("OnJelly_Update", &Object_JellyExt::OnJelly_Update);
    type.Handler("Jelly_Complete", &Object_JellyExt::Jelly_Complete);
}

void Object_JellyExt::Init() {
    _isPlay = false;
    if (std::exchange(_isInit, true)) return;
    _localScale = _transform->LocalScale();
    _localRotation = {0, 0, _transform->LocalAngle()};
    _localPosition = _transform->LocalPosition();
}

void Object_JellyExt::ReInit() {
    _isInit = false;
    Init();
}

void Object_JellyExt::Play(float delay, actionJellyExt onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    SetJelly(delay);
}

void Object_JellyExt::SetJelly(float delay) {
    Init();
    _isPlay = true;
    StartRoutine("OnPlay_Delay", OnPlay_Delay(delay));
}

void Object_JellyExt::Stop() {
    StopRoutine("OnPlay_Delay");
    Tween::Stop(Object());
    Init();
    _transform->SetLocalScale(_localScale);
    _transform->SetLocalPosition(_localPosition);
    _transform->SetLocalAngle(_localRotation.z);
}

Routine Object_JellyExt::OnPlay_Delay(float delay) {
    if (_playDelay != 0) co_await Seconds(_playDelay);
    if (_isRndSign) _rndSign = Helper::GetSignRnd();
    Tween::Stop(Object());
    Tween::Value(Object(), {.from = 0,
                            .to = 1,
                            .time = _time,
                            .delay = delay,
                            .loop = _loopType,
                            .onUpdate = "OnJelly_Update",
                            .onComplete = "Jelly_Complete"});
}

void Object_JellyExt::OnJelly_Update(float t) {
    const float swing = _rndSign * _scaleA * Envelope(t) * std::sin(_scaleT * t);
    if (_transformScale != Vec3(0)) _transform->SetLocalScale({Vec2(_localScale + swing * _transformScale), 1});
    if (_transformRotation != Vec3(0)) _transform->SetLocalAngle(_localRotation.z + swing * _transformRotation.z);
    if (_transformPosition != Vec3(0)) _transform->SetLocalPosition(_localPosition + swing * _transformPosition);
}

void Object_JellyExt::Jelly_Complete() {
    _isPlay = false;
    _onActionComplete.Take()();
}

}  // namespace hayloft
