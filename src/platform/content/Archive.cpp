/*
 * Mounts zip files and folders in PhysFS, each under a numbered mount point of its own, and
 * reaches a file by putting that mount point before its path. The constructor counts the archive
 * in openCount, so the first one starts PhysFS and the last one to go shuts it down. An archive
 * inside another holds its outer one by shared pointer, because its bytes come through a handle
 * into the outer mount.
 */
#include "platform/content/Archive.h"

#include <fmt/core.h>
#include <physfs.h>

#include <algorithm>
#include <map>

#include "platform/content/FileReader.h"
#include "platform/core/RegularFile.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {
namespace {

int openCount = 0;
// Counts up even when an open fails, so no two mount points are alike: the first is "/1/", the
// next "/2/".
int lastMount = 0;

void Release() {
    if (--openCount == 0) PHYSFS_deinit();
}

}  // namespace

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
    // PhysFS mounts a file only once, so all who open it share that mount.
    static std::map<std::string, std::weak_ptr<Archive>> opened;
    // One spelling for each place, so that "a/../b.zip" and "b.zip" find the same entry.
    const std::string source = std::filesystem::absolute(file).lexically_normal().string();
    // A new name and an archive that has gone both give none here and are opened afresh. The map
    // holds weak pointers, so it keeps no archive mounted.
    std::shared_ptr<Archive> archive = opened[source].lock();
    if (!archive) opened[source] = archive = std::shared_ptr<Archive>(new Archive(source, nullptr));
    return archive;
}

std::shared_ptr<Archive> Archive::OpenInner(std::string_view path) const {
    if (!Has(path)) throw DataError(fmt::format("{} has no {}", _source, path));
    // Not shared as in Open: asking twice mounts the inner file twice.
    return std::shared_ptr<Archive>(new Archive(std::string(path), shared_from_this()));
}

// The members are set in the order of their declaration, and _source needs both before it. A third
// mount from /g/a.zip is named "/g/a.zip!/3/in/b.zip"; the number keeps two mounts of one inner
// file apart.
Archive::Archive(const std::string& source, std::shared_ptr<const Archive> outer)
    : _outer(std::move(outer)),
      _mountPoint(fmt::format("/{}/", ++lastMount)),
      _source(_outer ? _outer->_source + "!" + _mountPoint + source : source) {
    if (openCount++ == 0) PHYSFS_init(nullptr);
    std::string reason;
    try {
        if (_outer ? MountInner(source) : Mount()) return;
        reason = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    } catch (const UnreadableFile& unreadable) {
        reason = unreadable.what();
    }
    // The destructor does not run when a constructor throws, so the count is given back here,
    // after the reason has been copied out of PhysFS.
    Release();
    throw DataError(fmt::format("cannot open {}: {}", _source, reason));
}

// A folder as it is; a zip file only once it is known to be a regular one, which is then the file that is read.
bool Archive::Mount() const {
    std::error_code failure;
    if (std::filesystem::is_directory(_source, failure)) {
        return PHYSFS_mount(_source.c_str(), _mountPoint.c_str(), 1) != 0;
    }
    std::optional<RegularFile> file = RegularFile::Open(_source);
    if (!file) throw UnreadableFile("not found");
    PHYSFS_Io* reader = ReaderOf(std::move(*file));
    if (PHYSFS_mountIo(reader, _source.c_str(), _mountPoint.c_str(), 1)) return true;
    reader->destroy(reader);
    return false;
}

// The mount takes over the file, unless it fails.
bool Archive::MountInner(const std::string& path) const {
    PHYSFS_File* file = PHYSFS_openRead((_outer->_mountPoint + path).c_str());
    if (!file) return false;
    if (PHYSFS_mountHandle(file, _source.c_str(), _mountPoint.c_str(), 1)) return true;
    PHYSFS_close(file);
    return false;
}

Archive::~Archive() {
    // Comes before Release, which may shut PhysFS down, and before _outer is let go, which happens
    // after this body.
    PHYSFS_unmount(_source.c_str());
    Release();
}

bool Archive::Has(std::string_view path) const {
    PHYSFS_Stat stat;
    // A folder does not count, so Read gives none for one.
    return PHYSFS_stat((_mountPoint + std::string(path)).c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> Archive::Read(std::string_view path) const {
    // No file of ours comes near this; a damaged directory entry may claim any size.
    constexpr PHYSFS_sint64 kLargestFile = 64 << 20;
    if (!Has(path)) return std::nullopt;
    const auto unreadable = [&](std::string_view reason) {
        return DataError(fmt::format("{} in {} cannot be read: {}", path, _source, reason));
    };
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(
        PHYSFS_openRead((_mountPoint + std::string(path)).c_str()), &PHYSFS_close);
    // Stands at -1 both when the file did not open and when PhysFS cannot tell its length.
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0) throw unreadable(PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    if (size > kLargestFile) throw unreadable(fmt::format("it is larger than {} MiB", kLargestFile >> 20));
    std::string bytes(size, '\0');
    // A short read is an error too, so no caller gets a text padded with zeros.
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size) {
        throw unreadable(PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    }
    return bytes;
}

std::vector<std::string> Archive::List(std::string_view folder) const {
    std::vector<std::string> names;
    char** listed = PHYSFS_enumerateFiles((_mountPoint + std::string(folder)).c_str());
    for (char** name = listed; name && *name; ++name) names.emplace_back(*name);
    PHYSFS_freeList(static_cast<void*>(listed));
    return names;
}

}  // namespace hayloft
