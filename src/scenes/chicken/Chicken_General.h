#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The hen yard: the girl feeds the hens, and eggs are gathered or hatched.
class Chicken_General : public GamePuzzleClass {};

}  // namespace hayloft
