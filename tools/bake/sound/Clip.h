#pragma once

#include <string>

#include "bake/sound/Recipe.h"

namespace hayloft {

// Where a recipe's clip goes in the bundle. Effects are plain WAV, which starts at once; the long tunes are Ogg.
std::string ClipPath(const Recipe& recipe);

// Records, mixes and levels a recipe, and returns the bytes of its sound file.
std::string BakeClip(const Recipe& recipe);

}  // namespace hayloft
