#pragma once

namespace hayloft {

// Settles what holds for the whole program. A driver calls it first, before anything else runs.
void PrepareProcess();

}  // namespace hayloft
