#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The apiary in blossom: let the bees fly, bring the boy a honeycomb, and fill the pot.
class Bee_General : public GamePuzzleClass {};

}  // namespace hayloft
