/*
 * Makes clear images, trims them without losing their place in the drawing, and lends their pixels
 * to Cairo.
 */
#include "bake/drawing/Image.h"

#include <algorithm>
#include <glm/common.hpp>

namespace hayloft {

Image Image::Blank(glm::ivec2 corner, glm::ivec2 size) {
    return {corner, size, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)};
}

Image Image::Trimmed(int margin) const {
    glm::ivec2 low = size;
    glm::ivec2 high{0};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    // `high` lies one past the last visible pixel, so 0 means that none was found.
    if (high.x == 0) return {};
    // The margin stops at the image's edges: in a 10 by 10 image with one visible pixel at (4, 0),
    // a margin of 2 keeps (2, 0) up to (7, 3).
    low = glm::max(low - margin, 0);
    high = glm::min(high + margin, size);

    Image trimmed = Blank(corner + low, high - low);
    for (int y = 0; y < trimmed.size.y; ++y) {
        for (int x = 0; x < trimmed.size.x; ++x) trimmed.At(x, y) = At(low.x + x, low.y + y);
    }
    return trimmed;
}

CairoSurface Image::Surface() {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                size.x, size.y, size.x * static_cast<int>(sizeof(uint32_t))),
            cairo_surface_destroy};
}

}  // namespace hayloft
