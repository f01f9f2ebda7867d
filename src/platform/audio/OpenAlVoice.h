#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioDevice.h"

namespace hayloft {

// Streams a clip through an OpenAL source, which it takes over. It decodes a second and a half ahead: enough to
// outlast the loading of a screen, and too little to hold up a frame.
class OpenAlVoice final : public AudioVoice {
public:
    OpenAlVoice(ALuint source, Asset<AudioClip> clip, double fromSeconds, bool isLoop);
    ~OpenAlVoice() override;

    void Update(float volume) override;

private:
    static constexpr size_t kBuffers = 8;
    static constexpr size_t kFramesPerBuffer = 8192;

    void Enqueue(ALuint buffer);
    ALint Ask(ALenum property) const;

    ALuint _source;
    std::array<ALuint, kBuffers> _buffers{};
    Asset<AudioClip> _clip;
    AudioDecoder _decoder;
    bool _isLoop;
};

}  // namespace hayloft
