#pragma once

#include "play/Player.h"

namespace hayloft {

// Throws a StepFailure that names an object whose pose is not a number.
void CheckPoses();

// Leaves the game alone until every effect that plays now has ended, and checks the poses. Throws a StepFailure
// that names a sound which goes on: every loop belongs to something that a child started and that comes to an end.
void Settle(Player& player);

}  // namespace hayloft
