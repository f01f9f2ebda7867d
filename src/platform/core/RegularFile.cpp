#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace hayloft {

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        // Where a file stands in place of a folder on the way, there is nothing there either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw UnreadableFile(std::generic_category().message(errno));
    }
    // Closes it, whatever is thrown.
    RegularFile file(descriptor, 0);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) throw UnreadableFile(std::generic_category().message(errno));
    if (S_ISDIR(status.st_mode)) throw UnreadableFile("a folder is in its place");
    if (!S_ISREG(status.st_mode)) throw UnreadableFile("it is not a regular file");
    file._size = status.st_size;
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _size(other._size) {}

RegularFile::~RegularFile() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace hayloft
