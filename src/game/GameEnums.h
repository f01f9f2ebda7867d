#pragma once

#include "common/LevelType.h"
#include "ui/buttons/ButtonsType.h"
#include "ui/popups/Popup_Main.h"

namespace hayloft {

// Has no members: this header gathers the kinds of level, button and popup, which stand on their own.
class GameEnums {};

}  // namespace hayloft
