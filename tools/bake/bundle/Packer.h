#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace hayloft {

// Where rectangles lie on a set of pages.
struct Packing {
    struct Place {
        int page = 0;
        glm::ivec2 corner{0};
    };

    std::vector<glm::ivec2> pages;
    std::vector<Place> places;  // In the order of the rectangles.
};

// Arranges rectangles on as few and as small pages as it can. None may have a side above `longestSide`.
Packing Pack(const std::vector<glm::ivec2>& sizes, int longestSide);

}  // namespace hayloft
