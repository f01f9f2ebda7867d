#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SampleFeed.h"

namespace hayloft {

// Plays a clip through an OpenAL source, which it takes over. It queues a second and a half ahead: enough to outlast
// the loading of a screen. A frame only copies samples that are ready; it never reads a file or decodes.
class OpenAlVoice final : public AudioVoice {
public:
    OpenAlVoice(ALuint source, Asset<AudioClip> clip, double fromSeconds, bool isLoop, bool waitsForDecoding);
    ~OpenAlVoice() override;

    void Update(float volume) override;

private:
    static constexpr size_t kBuffers = 8;

    // Queues what the feed has ready into the free buffers.
    void Fill();
    ALint Ask(ALenum property) const;

    ALuint _source;
    std::array<ALuint, kBuffers> _buffers{};
    std::vector<ALuint> _free;
    int _rate;
    std::unique_ptr<SampleFeed> _feed;
};

}  // namespace hayloft
