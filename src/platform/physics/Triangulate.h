#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace hayloft {

using Triangle = std::array<Vec2, 3>;

// Cuts a polygon, wound either way, into triangles. Gives none for one that crosses itself or has no area.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace hayloft
