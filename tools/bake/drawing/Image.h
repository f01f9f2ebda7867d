#pragma once

#include <cairo.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace hayloft {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A rectangle of premultiplied ARGB pixels, top row first, that knows where it lies in its drawing.
struct Image {
    glm::ivec2 corner{0};  // Its top left, in pixels right of and below the drawing's origin.
    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;

    static Image Blank(glm::ivec2 corner, glm::ivec2 size);

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    // Without its clear border but for `margin` pixels, where it has them. Empty when nothing shows.
    Image Trimmed(int margin) const;
    // A view of the pixels, which must outlive it.
    CairoSurface Surface();
};

}  // namespace hayloft
