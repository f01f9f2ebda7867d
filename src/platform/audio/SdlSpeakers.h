#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/audio/OpenAlMix.h"

namespace hayloft {

// The system's sound output. The output pulls the limited mix from its own thread, a period at a time, exactly as
// much as it asks for, so no queue can run short while the game is busy. A device that goes away is looked for again
// until one opens; meanwhile the mix goes on at the pace it would play, unheard, so that the game plays on silently
// and the sound comes back where it would be by then.
class SdlSpeakers final : public AudioDevice {
public:
    // 11.6 ms: a tap is heard at once, and the output's thread, which SDL runs at the highest priority it may, keeps
    // up on a machine whose every core is busy.
    static constexpr int kFramesPerPeriod = 512;

    // How far the output has taken the mix.
    struct Position {
        std::int64_t frames = 0;
        // When it last took some.
        std::chrono::steady_clock::time_point at;
        // The longest time between two periods so far. Longer than two periods, a real device would have run dry.
        std::chrono::steady_clock::duration longestWait{};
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

    // Frees what SDL keeps for the calling thread, which must be one of ours and about to end, and not one that draws:
    // SDL frees it by itself only for the threads that it started.
    static void LeaveThread();

private:
    // Keeps SDL's sound running while it lives.
    class SdlAudio {
    public:
        SdlAudio() { Start(); }
        SdlAudio(const SdlAudio&) = delete;
        SdlAudio& operator=(const SdlAudio&) = delete;
        ~SdlAudio() { Stop(); }

        bool IsRunning() const { return _isRunning; }
        // Starts it afresh: a sound server that went away and came back is only found again on a new connection.
        void Restart();

    private:
        void Start();
        void Stop();

        bool _isRunning = false;
    };

    // Runs on the output's thread: it must not wait for the game, allocate or log.
    static void Pull(void* speakers, std::uint8_t* stream, int bytes);
    // The default output, playing; none when it does not open.
    std::uint32_t OpenOutput();
    // Watches the output, and opens another when it is gone.
    void Watch(const std::stop_token& stop);
    // Mixes and drops what an output would have taken by now, as none is there to take it.
    void MixUnheard(std::chrono::steady_clock::time_point& mixedUntil);

    SdlAudio _audio;
    OpenAlMix _mix;
    int _framesPerPeriod;
    // SDL's number for the output; while it is 0 the watcher alone mixes, into the buffer beside it.
    std::uint32_t _output = 0;
    std::vector<float> _unheard;
    // The output's position, written by the output's thread alone: the count is odd while it writes.
    std::atomic<std::uint64_t> _positionWrites = 0;
    std::atomic<std::int64_t> _framesTaken = 0;
    std::atomic<std::chrono::steady_clock::rep> _takenAt = 0;
    std::atomic<std::chrono::steady_clock::rep> _longestWait = 0;
    // Last, so that it has stopped before the rest goes.
    std::jthread _watcher;
};

}  // namespace hayloft
