#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace hayloft {

// Why a file that is there cannot be read.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file, open for reading. Only such a file is read, so that a pipe in its place cannot block the game and a
// device cannot feed it without end; opening does not wait for a pipe's writer.
class RegularFile {
public:
    // None when nothing is there. Throws an UnreadableFile that says why when something else is, or it cannot be
    // opened.
    static std::optional<RegularFile> Open(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) = delete;
    ~RegularFile();

    int Descriptor() const { return _descriptor; }
    // In bytes, as it was when it was opened.
    std::int64_t Size() const { return _size; }

private:
    RegularFile(int descriptor, std::int64_t size) : _descriptor(descriptor), _size(size) {}

    int _descriptor;
    std::int64_t _size;
};

}  // namespace hayloft
