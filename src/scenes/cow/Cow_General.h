#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The mountain pasture: feed the cow, milk her, and bring the milk to the cat.
class Cow_General : public GamePuzzleClass {};

}  // namespace hayloft
