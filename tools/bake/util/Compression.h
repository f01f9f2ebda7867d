#pragma once

#include <string>
#include <string_view>

namespace hayloft {

// Zstandard, with a checksum. Pixels are kept this way because it unpacks several times faster than PNG.
std::string Compress(std::string_view bytes, int level);
std::string Decompress(std::string_view packed);

}  // namespace hayloft
