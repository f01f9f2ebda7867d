/*
 * Grows two strings side by side, the entries with their data and the directory that lists them,
 * and `Finish` joins them and adds the end record. Numbers are written low byte first.
 */
#include "bake/util/ZipWriter.h"

#define ZLIB_CONST
#include <zlib.h>

#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

constexpr uint32_t kFileSignature = 0x04034B50;
constexpr uint32_t kDirectorySignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kFormatVersion = 20;
constexpr uint16_t kUtf8Names = 1 << 11;
// Day 1 plus month 1 shifted left by 5, with year 0 meaning 1980. One fixed date for all entries
// keeps the archive's bytes the same from run to run.
constexpr uint16_t kFirstOfJanuary1980 = 0x21;
constexpr int kMemoryLevel = 8;

std::string Two(size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// Low half first: 0x04034B50 becomes the bytes 50 4B 03 04, which begin with "PK".
std::string Four(size_t value) {
    return Two(value) + Two(value >> 16);
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    // Negative window bits give bare deflate data without zlib's own header and checksum, as zip
    // expects.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw BakeError("compression failed");
    return packed;
}

}  // namespace

void ZipWriter::Add(std::string_view name, std::string_view bytes, Packing packing) {
    const bool deflated = packing == Packing::Deflated;
    const std::string packed = deflated ? Deflate(bytes) : std::string(bytes);
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // These 26 bytes are the same in an entry's local header and in its directory record.
    const std::string header = Two(kFormatVersion) + Two(kUtf8Names) + Two(deflated ? Z_DEFLATED : 0) + Two(0) +
                               Two(kFirstOfJanuary1980) + Four(checksum) + Four(packed.size()) + Four(bytes.size()) +
                               Two(name.size()) + Two(0);
    const std::string noCommentOrAttributes(10, '\0');
    // The size of `_files` is where this entry will start, so it is taken before the entry is
    // appended. After a first entry named "a" with 5 stored bytes, the second starts at 4 + 26 + 1
    // + 5 = 36.
    _directory += Four(kDirectorySignature) + Two(kFormatVersion) + header + noCommentOrAttributes +
                  Four(_files.size()) + std::string(name);
    _files += Four(kFileSignature) + header + std::string(name) + packed;
    ++_count;
}

// The directory follows the entries directly, so its offset is the size of `_files`. Nothing is
// changed here, so more files can be added afterwards and the archive finished again.
std::string ZipWriter::Finish() const {
    return _files + _directory + Four(kEndSignature) + Two(0) + Two(0) + Two(_count) + Two(_count) +
           Four(_directory.size()) + Four(_files.size()) + Two(0);
}

}  // namespace hayloft
