#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <functional>
#include <memory>
#include <span>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MasterLimiter.h"

namespace hayloft {

// OpenAL Soft mixing the game's voices into memory, from where the mix goes through the master limiter to whoever
// asked for it. Its context is the program's current one, so only one mix can be open at a time.
class OpenAlMix {
public:
    static constexpr int kRate = LoopbackAudioDevice::kRate;

    OpenAlMix();
    OpenAlMix(const OpenAlMix&) = delete;
    OpenAlMix& operator=(const OpenAlMix&) = delete;
    ~OpenAlMix();

    bool IsOpen() const { return _context != nullptr; }

    // None when the mix has no voice to spare.
    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                          bool waitsForDecoding);
    void AtOnce(const std::function<void()>& changes);
    // The next stretch of the limited mix, left and right samples in turn. One thread at a time may ask for it, beside
    // the one that changes the voices.
    void Render(std::span<float> samples);

private:
    void Attend() const;

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    ALCcontext* _context = nullptr;
    MasterLimiter _limiter{kRate};
};

}  // namespace hayloft
