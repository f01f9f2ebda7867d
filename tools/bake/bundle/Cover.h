#pragma once

#include <array>
#include <vector>

#include "bake/drawing/Image.h"

namespace hayloft {

// Rectangles (x, y, width, height) that hold all that shows of a large picture and leave out most of its clear
// pixels, which cost as much to draw as any other. None when the whole picture might as well be drawn.
std::vector<std::array<int, 4>> Cover(const Image& image);

}  // namespace hayloft
