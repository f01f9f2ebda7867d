/*
 * Set brings the requested index into range, stores it and has SetUpdate apply it in the mode that
 * UsesSprites picks.
 */
#include "ui/buttons/ButtonPlugin_Skin.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Skin::Describe(Type<ButtonPlugin_Skin>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_skinSR", &ButtonPlugin_Skin::_skinSR).OrOwn();
    type.Field("_skinsGO", &ButtonPlugin_Skin::_skinsGO);
    type.Field("_skinsSprites", &ButtonPlugin_Skin::_skinsSprites);
    type.Field("_skinId", &ButtonPlugin_Skin::_skinId);
}

int ButtonPlugin_Skin::GetMax() const {
    return static_cast<int>(UsesSprites() ? _skinsSprites.size() : _skinsGO.size());
}

void ButtonPlugin_Skin::Set(int skinId) {
    const int count = GetMax();
    // Without skins there is no valid index: count - 1 would be -1.
    if (count == 0) return;
    if (skinId < 0) skinId = count - 1;
    // With 3 skins, Prev from 0 asks for -1 and gets 2, and Next from 2 asks for 3 and gets 0.
    _skinId = skinId < count ? skinId : 0;
    SetUpdate();
}

void ButtonPlugin_Skin::SetUpdate() {
    if (UsesSprites()) return _skinSR->SetSprite(_skinsSprites.at(_skinId));
    for (int i = 0; i < GetMax(); ++i) _skinsGO[i]->SetActive(i == _skinId);
}

}  // namespace hayloft
