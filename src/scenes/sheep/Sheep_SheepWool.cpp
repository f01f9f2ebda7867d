/*
 * Keeps a wanted size and a shown size. A change moves the wanted one at once, and each frame
 * eases the shown one after it, so snips that come faster than the cloud shrinks still count in
 * full.
 */
#include "scenes/sheep/Sheep_SheepWool.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"

namespace hayloft {

void Sheep_SheepWool::Describe(Type<Sheep_SheepWool>& type) {
    type.Field("_transform", &Sheep_SheepWool::_transform).OrOwn().Required();
    type.Field("_sizeMin", &Sheep_SheepWool::_sizeMin);
    type.Field("_sizeMax", &Sheep_SheepWool::_sizeMax);
    type.Field("_speedIn", &Sheep_SheepWool::_speedIn);
    type.Field("_speedOut", &Sheep_SheepWool::_speedOut);
    type.Handler("OnChange_Update", &Sheep_SheepWool::OnChange_Update);
}

void Sheep_SheepWool::Init() {
    _sizeCur = _sizeNeed = _transform->LocalScale().x;
    _sizeDist = _sizeMax - _sizeMin;
}

bool Sheep_SheepWool::Change(float t) {
    // With the default sizes the range is 0.3, so a t of -0.1 takes 0.03 off.
    const float size = std::clamp(_sizeNeed + std::clamp(t, -1.0f, 1.0f) * _sizeDist, _sizeMin, _sizeMax);
    return std::exchange(_sizeNeed, size) != size;
}

bool Sheep_SheepWool::Check(float val) const {
    if (val < 0) return _sizeNeed > _sizeMin;
    return val == 0 || _sizeNeed < _sizeMax;
}

void Sheep_SheepWool::OnChange_Update() {
    constexpr float kCloseEnough = 0.001f;
    if (_sizeCur == _sizeNeed) return;
    const float rate = _sizeCur > _sizeNeed ? _speedOut : _speedIn;
    _sizeCur = Lerp(_sizeCur, _sizeNeed, rate * Time::Delta());
    // Lerp by itself only nears the wanted size. The snap makes the two equal, so the early return
    // can end the scale writes.
    if (std::abs(_sizeCur - _sizeNeed) < kCloseEnough) _sizeCur = _sizeNeed;
    _transform->SetLocalScale({_sizeCur, _sizeCur, 1});
}

}  // namespace hayloft
