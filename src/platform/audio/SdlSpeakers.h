#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>

#include "platform/audio/OpenAlMix.h"

namespace hayloft {

// The system's sound output. The output pulls the limited mix from its own thread, a period at a time, exactly as
// much as it asks for, so no queue can run short while the game is busy. Everything that may keep a thread waiting,
// opening an output, finding a lost one again and closing it, happens on a thread beside the game's, which looks for
// an output at once and then twice a second until one plays; meanwhile the mix goes on at the pace it would play,
// unheard, so that the game plays on silently and the sound comes in where it would be by then.
class SdlSpeakers final : public AudioDevice {
public:
    // 11.6 ms: a tap is heard at once, and the output's thread, which SDL runs at the highest priority it may, keeps
    // up on a machine whose every core is busy.
    static constexpr int kFramesPerPeriod = 512;
    // What a sound server keeps queued for the game, so that a busy desktop can keep the output's thread waiting this
    // long, less a period, without a hole; a tap waits half of it on average. Servers give one period by default.
    static constexpr int kServerBufferMilliseconds = 20;

    // How far the output has taken the mix.
    struct Position {
        std::int64_t frames = 0;
        // When it last took some.
        std::chrono::steady_clock::time_point at;
        // The longest time between two periods so far. Longer than two periods, a real device would have run dry.
        std::chrono::steady_clock::duration longestWait{};
        // Whether an output is open and taking the mix now.
        bool isHeard = false;
    };

    // At once, whether or not an output opens; none only when the mix itself cannot be made.
    static std::unique_ptr<SdlSpeakers> Open(int framesPerPeriod = kFramesPerPeriod);

    SdlSpeakers(const SdlSpeakers&) = delete;
    SdlSpeakers& operator=(const SdlSpeakers&) = delete;
    // Gives the output a moment to close. One that does not let go, such as a sound server that stopped answering in
    // the middle of a call, is left to the end of the program rather than keeping the game from quitting.
    ~SdlSpeakers() override;

    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) override;
    void AtOnce(const std::function<void()>& changes) override;

    // Any thread may ask, at any time.
    Position Taken() const;

    // Frees what SDL keeps for the calling thread, which must be one of ours and about to end, and not one that draws:
    // SDL frees it by itself only for the threads that it started.
    static void LeaveThread();

private:
    class Output;

    explicit SdlSpeakers(std::shared_ptr<Output> output);

    // Shared with the thread that watches it, which may outlive these speakers.
    std::shared_ptr<Output> _output;
    std::future<void> _watcherEnded;
    std::jthread _watcher;
};

}  // namespace hayloft
