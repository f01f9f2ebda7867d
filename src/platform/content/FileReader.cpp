/*
 * Gives PhysFS a read-only stream over an open RegularFile through a table of callbacks. PhysFS
 * passes the table back to each callback, and its opaque pointer leads to the Reader with the file
 * and the place.
 */
#include "platform/content/FileReader.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

namespace hayloft {
namespace {

// One reader of the file. Each keeps its own place and reads at it, so that the readers of one mount, on any
// threads, never move each other.
struct Reader {
    // Shared with the duplicates, so the file lives until the last of its readers is destroyed.
    std::shared_ptr<const RegularFile> file;
    PHYSFS_uint64 place = 0;
};

Reader& Of(PHYSFS_Io* io) {
    return *static_cast<Reader*>(io->opaque);
}

PHYSFS_Io* Make(std::shared_ptr<const RegularFile> file);

PHYSFS_sint64 Read(PHYSFS_Io* io, void* bytes, PHYSFS_uint64 count) {
    Reader& reader = Of(io);
    ssize_t done = 0;
    do {
        // pread takes its offset from the caller and leaves the descriptor's own alone. A signal
        // that interrupts it is no failure, so the call is repeated.
        done = pread(reader.file->Descriptor(), bytes, count, static_cast<off_t>(reader.place));
    } while (done < 0 && errno == EINTR);
    if (done < 0) {
        PHYSFS_setErrorCode(PHYSFS_ERR_IO);
        return -1;
    }
    // Moves by what came, which may be less than count near the end of the file and is 0 at the
    // end.
    reader.place += static_cast<PHYSFS_uint64>(done);
    return done;
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 place) {
    Of(io).place = place;
    return 1;
}

PHYSFS_sint64 Tell(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(Of(io).place);
}

PHYSFS_sint64 Length(PHYSFS_Io* io) {
    return Of(io).file->Size();
}

PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
    // Starts at place 0, wherever the first reader stands.
    return Make(Of(io).file);
}

int Flush(PHYSFS_Io*) {
    return 1;
}

void Destroy(PHYSFS_Io* io) {
    // The Reader is reached through io, so it has to go first.
    delete &Of(io);
    delete io;
}

PHYSFS_Io* Make(std::shared_ptr<const RegularFile> file) {
    return new PHYSFS_Io{
        .version = 0,
        .opaque = new Reader{.file = std::move(file)},
        .read = Read,
        .write = Write,
        .seek = Seek,
        .tell = Tell,
        .length = Length,
        .duplicate = Duplicate,
        .flush = Flush,
        .destroy = Destroy,
    };
}

}  // namespace

PHYSFS_Io* ReaderOf(RegularFile file) {
    return Make(std::make_shared<const RegularFile>(std::move(file)));
}

}  // namespace hayloft
