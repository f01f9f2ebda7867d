/*
 * Picks one app when the button is set up and shows its icon. The choice is kept, so that AppId
 * later answers for the same app that the player sees.
 */
#include "game/menu/ButtonPlugin_Cross.h"

#include "game/store/CrossProm.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

void ButtonPlugin_Cross::Describe(Type<ButtonPlugin_Cross>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_spriteRenderer", &ButtonPlugin_Cross::_spriteRenderer).Required();
}

void ButtonPlugin_Cross::Init_Virtual() {
    _app = CrossProm::GetApp();
    if (_app) {
        _spriteRenderer->SetSprite(_app->IcoSprite());
    } else {
        // Hides the whole button, not just the icon.
        _buttonGeneral->Object().SetActive(false);
    }
}

std::string ButtonPlugin_Cross::AppId() const {
    return _app ? _app->GetAppId() : "";
}

}  // namespace hayloft
