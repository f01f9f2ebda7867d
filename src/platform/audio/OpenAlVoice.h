#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SampleFeed.h"

namespace hayloft {

// Plays a clip through an OpenAL source, which it takes over. It queues a second and a half ahead: enough to outlast
// the loading of a screen. A frame only copies samples that are ready; it never reads a file or decodes.
class OpenAlVoice final : public AudioVoice {
public:
    static constexpr size_t kBuffers = 8;
    using Buffers = std::array<ALuint, kBuffers>;

    // None when the current context has no source or buffers to spare.
    static std::unique_ptr<OpenAlVoice> Open(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                             bool waitsForDecoding);

    // Takes over the source and the buffers.
    OpenAlVoice(ALuint source, const Buffers& buffers, Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                bool waitsForDecoding);
    ~OpenAlVoice() override;

    void Update(float volume) override;

private:
    // Queues what the feed has ready into the free buffers.
    void Fill();
    ALint Ask(ALenum property) const;

    ALuint _source;
    Buffers _buffers;
    std::vector<ALuint> _free;
    int _rate;
    std::unique_ptr<SampleFeed> _feed;
};

}  // namespace hayloft
