#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The wallow under the oak: let the pigs jump in the mud, and brush them clean again.
class Pig_General : public GamePuzzleClass {};

}  // namespace hayloft
