/*
 * Holds pictures as tightly packed rows of bytes, and halves, flips, samples and saves them.
 */
#include "platform/render/Pixels.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/render/SdlHandles.h"

namespace hayloft {
namespace {

// With the number of channels known, the compiler does many pixels at once.
template <int kChannels>
void HalveRow(const std::uint8_t* upper, const std::uint8_t* lower, std::uint8_t* __restrict to, int count) {
    for (int x = 0; x < count; ++x, upper += 2 * kChannels, lower += 2 * kChannels, to += kChannels) {
        for (int c = 0; c < kChannels; ++c) {
            // The 2 rounds to the nearest value: 10, 11, 11 and 11 give 45 / 4 = 11, where plain
            // division would give 10. The bytes are summed as ints, so nothing overflows.
            to[c] = (upper[c] + upper[c + kChannels] + lower[c] + lower[c + kChannels] + 2) / 4;
        }
    }
}

}  // namespace

// RowLength() reads _size and _channels, so these must stay declared before _bytes.
Pixels::Pixels(IntVec2 size, int channels) : _size(size), _channels(channels), _bytes(RowLength() * size.y) {}

void Pixels::SavePng(const std::filesystem::path& path) const {
    // The surface borrows these bytes instead of copying them, and is gone before the picture can
    // be.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Row(0)), _size.x, _size.y, 32,
                                                                static_cast<int>(RowLength()), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

Color Pixels::At(IntVec2 pixel) const {
    const std::uint8_t* bytes = Row(pixel.y) + pixel.x * kRgba;
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

Pixels Pixels::Halved() const {
    Pixels half(_size / 2, _channels);
    const auto halveRow = _channels == kRgba ? HalveRow<kRgba> : HalveRow<kCoverage>;
    // An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
    for (int y = 0; y < half._size.y; ++y) halveRow(Row(2 * y), Row(2 * y + 1), half.Row(y), half._size.x);
    return half;
}

void Pixels::TurnUpsideDown() {
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(Row(y), Row(y + 1), Row(_size.y - 1 - y));
}

}  // namespace hayloft
