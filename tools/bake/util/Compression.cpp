/*
 * Packs and unpacks whole strings as single Zstandard frames, turning the library's error codes
 * into BakeErrors through `Checked`.
 */
#include "bake/util/Compression.h"

#include <zstd.h>

#include <memory>

#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

size_t Checked(size_t result) {
    if (ZSTD_isError(result)) throw BakeError(ZSTD_getErrorName(result));
    return result;
}

}  // namespace

std::string Compress(std::string_view bytes, int level, int windowLog) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, windowLog);
    // Room for the worst case, so the output fits at the first try; the resize then cuts it to
    // what was written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(Checked(ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size())));
    return packed;
}

std::string Decompress(std::string_view packed) {
    // The size comes from the frame's header. An unknown size or a foreign header gives a value at
    // the very top of the range, which `Checked` takes for an error.
    std::string bytes(Checked(ZSTD_getFrameContentSize(packed.data(), packed.size())), '\0');
    Checked(ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()));
    return bytes;
}

}  // namespace hayloft
