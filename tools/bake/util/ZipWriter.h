#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hayloft {

// Builds a zip archive in memory. The same files in the same order give the same bytes.
class ZipWriter {
public:
    enum class Packing { Deflated, Stored };

    // What is compressed already (PNG, Ogg) is best `Stored`.
    void Add(std::string_view name, std::string_view bytes, Packing packing = Packing::Deflated);
    std::string Finish() const;

private:
    std::string _files;
    std::string _directory;
    uint16_t _count = 0;
};

}  // namespace hayloft
