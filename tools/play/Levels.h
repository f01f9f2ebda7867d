#pragma once

#include "common/LevelType.h"
#include "play/Player.h"

namespace hayloft {

class ButtonGeneral;

// The screen on show: Preloader is the loading screen, and EXIT none.
LEVEL_TYPE CurrentLevel();

// Waits until that level is on show and the fade has cleared.
void WaitForLevel(Player& player, LEVEL_TYPE level);

// None until it can be pressed.
const ButtonGeneral* ShownNextButton();

// Waits for the Next button, taps it, sits through the celebration and waits for the level that follows.
void GoToNextLevel(Player& player);

}  // namespace hayloft
