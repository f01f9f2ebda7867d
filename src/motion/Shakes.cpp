/*
 * Lays the oscillator's value on a local position, angle or scale. Each Init_Virtual names the
 * handler that the base calls for a step, and notes the rest to which the weighted value is added,
 * so that swings do not pile up.
 */
#include "motion/Shakes.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Shake_Position::Describe(Type<Shake_Position>& type) {
    type.Base<Shake_Main>();
    type.Field("_koeffValue", &Shake_Position::_koeffValue);
    type.Handler("OnPosition_Update", &Shake_Position::OnPosition_Update);
}

void Shake_Position::Init_Virtual() {
    // Must be the name given in Describe, by which the base finds the handler.
    _onupdate = "OnPosition_Update";
    _startLocalValue = _transform->LocalPosition();
}

void Shake_Position::OnPosition_Update(float value) {
    _transform->SetLocalPosition(_startLocalValue + Advance(value) * _koeffValue);
}

void Shake_Rotation::Describe(Type<Shake_Rotation>& type) {
    type.Base<Shake_Main>();
    type.Field("_koeffValue", &Shake_Rotation::_koeffValue);
    type.Handler("OnRotation_Update", &Shake_Rotation::OnRotation_Update);
}

void Shake_Rotation::Init_Virtual() {
    _onupdate = "OnRotation_Update";
    _startLocalValue = {0, 0, _transform->LocalAngle()};
}

void Shake_Rotation::OnRotation_Update(float value) {
    // A linear value is one step's share, so it is added to the present angle: with an amplitude
    // of 360, no damping and a weight of 1, a step of 0.1 adds 36.
    const float base = _curveType == CURVE_TYPE::linear ? _transform->LocalAngle() : _startLocalValue.z;
    _transform->SetLocalAngle(base + Advance(value) * _koeffValue.z);
    OnShake_Update();
}

void Shake_Scale::Describe(Type<Shake_Scale>& type) {
    type.Base<Shake_Main>();
    type.Field("_koeffValue", &Shake_Scale::_koeffValue);
    type.Handler("OnScale_Update", &Shake_Scale::OnScale_Update);
}

void Shake_Scale::Init_Virtual() {
    _onupdate = "OnScale_Update";
    _startLocalValue = _transform->LocalScale();
}

void Shake_Scale::OnScale_Update(float value) {
    _transform->SetLocalScale(_startLocalValue + Advance(value) * _koeffValue);
}

}  // namespace hayloft
