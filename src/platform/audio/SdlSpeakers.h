#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/audio/OpenAlMix.h"

namespace hayloft {

// The system's sound output. The output pulls the limited mix from its own thread, a period at a time, exactly as
// much as it asks for, so no queue can run short while the game is busy. A device that goes away is looked for again
// until one opens, and meanwhile the game plays on silently.
class SdlSpeakers final : public AudioDevice {
public:
    // 11.6 ms: short enough that a tap is heard at once, and long enough for a busy machine to keep up.
    static constexpr int kFramesPerPeriod = 512;

    // How far the output has taken the mix.
    struct Position {
        std::int64_t frames = 0;
        // When it last took some.
        std::chrono::steady_clock::time_point at;
    };

    // None when no output opens.
    static std::unique_ptr<SdlSpeakers> Open(int framesPerPeriod = kFramesPerPeriod);

    explicit SdlSpeakers(int framesPerPeriod);
    SdlSpeakers(const SdlSpeakers&) = delete;
    SdlSpeakers& operator=(const SdlSpeakers&) = delete;
    ~SdlSpeakers() override;

    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) override;
    void AtOnce(const std::function<void()>& changes) override { _mix.AtOnce(changes); }

    // Any thread may ask, at any time.
    Position Taken() const;

private:
    // Keeps SDL's sound running while it lives.
    struct SdlAudio {
        SdlAudio();
        SdlAudio(const SdlAudio&) = delete;
        SdlAudio& operator=(const SdlAudio&) = delete;
        ~SdlAudio();
        bool isRunning;
    };

    // Runs on the output's thread: it must not wait for the game, allocate or log.
    static void Pull(void* speakers, std::uint8_t* stream, int bytes);
    // The default output, playing; none when it does not open.
    std::uint32_t OpenOutput();
    // Watches the output, and opens another when it is gone.
    void Watch(const std::stop_token& stop);

    SdlAudio _audio;
    OpenAlMix _mix;
    int _framesPerPeriod;
    std::uint32_t _output = 0;  // SDL's number for it; the watcher's alone, once it runs.
    // The output's position, written by the output's thread alone: the count is odd while it writes the two.
    std::atomic<std::uint64_t> _positionWrites = 0;
    std::atomic<std::int64_t> _framesTaken = 0;
    std::atomic<std::chrono::steady_clock::rep> _takenAt = 0;
    std::mutex _lock;
    std::condition_variable_any _stopping;
    // Last, so that it has stopped before the rest goes.
    std::jthread _watcher;
};

}  // namespace hayloft
