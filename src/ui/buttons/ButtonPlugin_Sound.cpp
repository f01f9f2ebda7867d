/*
 * A click flips the global sound setting, and the look is then read back from that setting instead
 * of a copy kept here.
 */
#include "ui/buttons/ButtonPlugin_Sound.h"

#include "game/ConfigGames.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

void ButtonPlugin_Sound::OnClick() {
    ConfigGames::SetIsSound(!ConfigGames::IsSound());
    RefreshLook();
}

void ButtonPlugin_Sound::Init_Virtual() {
    _skin = _buttonGeneral->GetPlugin<ButtonPlugin_Skin>();
}

void ButtonPlugin_Sound::RefreshLook() {
    // Without a skin plug-in the button still switches the sound.
    if (_skin) _skin->Set(ConfigGames::IsSound() ? 0 : 1);
}

}  // namespace hayloft
