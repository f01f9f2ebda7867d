#pragma once

namespace hayloft {

// Makes every component of the game known to the current world's templates.
void RegisterGameTypes();

}  // namespace hayloft
