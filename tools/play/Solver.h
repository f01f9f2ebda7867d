#pragma once

#include "play/Player.h"

namespace hayloft {

// How many pieces of the puzzle on show have still to be placed, on offer or not.
int PiecesLeft();

// Waits for the panel, and drags piece after piece to its place until Next can be pressed. It looks at the game and
// touches the screen, and calls nothing of the game's.
void Solve(Player& player);

}  // namespace hayloft
