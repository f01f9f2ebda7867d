/*
 * Keeps a target amount of dirt, which Change moves at once, and eases the shown amount towards it
 * frame by frame.
 */
#include "scenes/pig/Pig_PigMud.h"

#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

// Past these a spot finishes by itself, so that no child has to hunt for a faint one.
constexpr float kNearlyClean = 0.25f;
constexpr float kNearlyDirty = 0.75f;
constexpr float kCloseEnough = 0.01f;

}  // namespace

void Pig_PigMud::Describe(Type<Pig_PigMud>& type) {
    type.Field("_spriteRenderer", &Pig_PigMud::_spriteRenderer).OrOwn().Required();
    type.Field("_speedUpdate", &Pig_PigMud::_speedUpdate);
}

void Pig_PigMud::Clear() {
    _curVal = _needVal = 0;
    // Called directly, because OnFrame skips a spot whose two values are equal and the old alpha
    // would stay.
    OnDirty_Update();
}

float Pig_PigMud::Change(float amount) {
    const float sum = _needVal + amount;
    _needVal = std::clamp(sum, 0.0f, 1.0f);
    // From 0.7, adding 1 fills the spot and returns 0.7; from 0.2, taking 0.5 empties it and
    // returns -0.3.
    return sum - _needVal;
}

void Pig_PigMud::OnFrame() {
    if (_curVal != _needVal) OnDirty_Update();
}

void Pig_PigMud::OnDirty_Update() {
    if (_needVal < _curVal && _curVal < kNearlyClean) {
        _needVal = 0;
    } else if (_needVal > _curVal && _curVal > kNearlyDirty) {
        _needVal = 1;
    }
    _curVal += (_needVal - _curVal) * std::clamp(Time::Delta() * _speedUpdate, 0.0f, 1.0f);
    // Easing alone would only creep nearer, so this ends the updates.
    if (std::abs(_curVal - _needVal) < kCloseEnough) _curVal = _needVal;
    _spriteRenderer->SetAlpha(_curVal);
}

}  // namespace hayloft
