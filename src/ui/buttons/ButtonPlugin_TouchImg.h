#pragma once

#include "platform/render/SpriteRenderer.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Shows another picture while a button is pressed.
class ButtonPlugin_TouchImg : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_TouchImg>& type);

    void OnTouch_Up() override { _skinSR->SetSprite(_spriteUp); }
    void OnTouch_Down() override { _skinSR->SetSprite(_spriteDown); }

private:
    Ref<SpriteRenderer> _skinSR;
    Asset<Sprite> _spriteUp;
    Asset<Sprite> _spriteDown;
};

}  // namespace hayloft
