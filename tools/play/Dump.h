#pragma once

#include <string>

namespace hayloft {

// The current world as one line of JSON: the time, the level, what has been heard and opened, and the active objects.
std::string Dump();

}  // namespace hayloft
