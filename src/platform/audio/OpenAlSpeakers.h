#pragma once

#include <array>
#include <chrono>
#include <stop_token>
#include <thread>

#include "platform/audio/OpenAlMix.h"

namespace hayloft {

// The system's sound output, playing the limited mix as one stream. A thread of its own keeps the stream's short
// queue full, so that a long frame or the loading of a screen never starves it; the output's own limiter is off, as
// the mix never reaches it.
class OpenAlSpeakers final : public AudioDevice {
public:
    // Takes over `output`, the system's device, when it is open; none without it or a mix.
    static std::unique_ptr<OpenAlSpeakers> Open(ALCdevice* output);

    OpenAlSpeakers(ALCdevice* output, ALCcontext* context);
    ~OpenAlSpeakers() override;

    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) override;
    void AtOnce(const std::function<void()>& changes) override { _mix.AtOnce(changes); }

private:
    // Three stretches of 10 ms: enough to ride out a busy moment of the machine, and little to hear a tap late by.
    static constexpr size_t kBuffers = 3;
    static constexpr int kFramesPerBuffer = OpenAlMix::kRate / 100;
    // Twice a stretch, so that a played one waits for half of one at most.
    static constexpr auto kLookEvery = std::chrono::microseconds(500'000 * kFramesPerBuffer / OpenAlMix::kRate);

    void Feed(const std::stop_token& stop);

    OpenAlMix _mix;
    ALCdevice* _output;
    ALCcontext* _context;
    // Last, so that it has stopped before the rest goes.
    std::jthread _feeder;
};

}  // namespace hayloft
