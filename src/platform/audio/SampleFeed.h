#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"

namespace hayloft {

// A clip's samples for a voice, in stretches: stereo, left and right in turn. A loop goes on from its beginning.
class SampleFeed {
public:
    static constexpr size_t kFramesPerStretch = 8192;

    // A clip of plain samples is read from memory. A streamed one is decoded ahead on a thread of its own, so that no
    // frame waits for it, unless `waitsForDecoding`: then each stretch is there when asked for.
    static std::unique_ptr<SampleFeed> Of(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                          bool waitsForDecoding);

    virtual ~SampleFeed() = default;

    // The next stretch, which lasts until the next call. Empty at the end, and while the decoding is behind.
    virtual std::span<const std::int16_t> Next() = 0;
};

}  // namespace hayloft
