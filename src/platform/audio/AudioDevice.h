#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hayloft {

// One clip sounding on a device, until this is destroyed. It must not outlive the device.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Called every frame. Nothing is heard before the first call.
    virtual void Update(float volume) = 0;
};

// Where sound goes. The game never learns anything from it, so it plays the same on every device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // None when the device has no voice to spare.
    virtual std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) = 0;
    // Whatever `changes` does to voices is heard from one and the same sample on.
    virtual void AtOnce(const std::function<void()>& changes) = 0;
};

// Plays nothing.
class NullAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip>, double, bool) override { return nullptr; }
    void AtOnce(const std::function<void()>& changes) override { changes(); }
};

// Mixes into memory, as far as it is asked to, so that a test can hear what the speakers would.
class LoopbackAudioDevice : public AudioDevice {
public:
    static constexpr int kRate = 44100;

    // The next stretch of the mix, limited as the speakers play it: left and right samples in turn, with full scale
    // at 1. The limiter's look-ahead makes it a few milliseconds late.
    virtual std::vector<float> Listen(double seconds) = 0;
};

// The system's sound output, at once: it plays silently until an output opens. Without a mix to play: a warning, and a
// device that plays nothing.
std::unique_ptr<AudioDevice> OpenSpeakers();

std::unique_ptr<LoopbackAudioDevice> OpenLoopback();

}  // namespace hayloft
