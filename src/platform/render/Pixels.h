#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace hayloft {

// A picture in memory, top row first: premultiplied RGBA, or one channel that is the opacity of white.
class Pixels {
public:
    static constexpr int kRgba = 4;
    static constexpr int kCoverage = 1;

    // Wholly transparent.
    explicit Pixels(IntVec2 size, int channels = kRgba);
    // For opaque RGBA pictures. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    IntVec2 Size() const { return _size; }
    int Channels() const { return _channels; }
    std::uint8_t* Row(int y) { return _bytes.data() + y * RowLength(); }
    const std::uint8_t* Row(int y) const { return _bytes.data() + y * RowLength(); }
    // Of an RGBA picture.
    Color At(IntVec2 pixel) const;

    // The next mipmap level, of a picture that is at least two pixels each way.
    Pixels Halved() const;
    void TurnUpsideDown();

private:
    std::size_t RowLength() const { return static_cast<std::size_t>(_size.x) * _channels; }

    IntVec2 _size;
    int _channels;
    std::vector<std::uint8_t> _bytes;
};

// Gives a picture from the top down, a band of rows at each call, so that a large one is never all in memory.
// Every band but the last is a multiple of eight rows high, which lets its mipmaps be made on their own.
using PixelBands = std::function<Pixels()>;

}  // namespace hayloft
