#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The kitchen garden: sow the beds, send the girl to water them, and pick what grows.
class Veggies_General : public GamePuzzleClass {};

}  // namespace hayloft
