#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The hillside at sunrise: shear the sheep, feed her wool back, and have it knitted into clothes.
class Sheep_General : public GamePuzzleClass {};

}  // namespace hayloft
