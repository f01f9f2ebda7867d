#pragma once

#include <string>
#include <string_view>

namespace hayloft {

// Zstandard, with a checksum. Pixels are kept this way because it unpacks several times faster than PNG.
// Unpacking it a piece at a time takes a window of 2 to the `windowLog` bytes; 0 lets the level choose it.
std::string Compress(std::string_view bytes, int level, int windowLog = 0);
std::string Decompress(std::string_view packed);

}  // namespace hayloft
