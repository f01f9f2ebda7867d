#include "platform/audio/SdlSpeakers.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/SoundServer.h"
#include "platform/core/Log.h"
#include "platform/core/StandardErrorMute.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

// How soon a lost output is noticed, and how often another is looked for while none plays.
constexpr auto kLookEvery = std::chrono::milliseconds(100);
constexpr auto kTryAgainEvery = std::chrono::milliseconds(500);
// A sound server that has not answered by then is taken for hung until the next try.
constexpr auto kServerPatience = std::chrono::seconds(2);
// An output that plays and then takes nothing for this long, or for eight periods if that is longer, is gone, whatever
// SDL says: a busy machine keeps the output's thread waiting for a period or two, never this long. It plays once it has
// taken more than any server keeps queued.
constexpr auto kStalledAfter = std::chrono::milliseconds(250);
constexpr int kStalledAfterPeriods = 8;
constexpr std::int64_t kPlaysAfterFrames = OpenAlMix::kRate / 4;
// One that has not begun to play by then is gone too. A server may first play out what it had queued before, as a
// sound server's null output does for up to two seconds.
constexpr auto kBeginsWithin = std::chrono::seconds(3);
// An output that plays this long has come back for good; one that is lost sooner is the same loss going on, and is not
// said again.
constexpr auto kSteadyAfter = std::chrono::seconds(10);
// How long the speakers wait at the end for their output to close.
constexpr auto kLetGoWithin = std::chrono::milliseconds(500);
// At most this much of the mix is made up after a pause, such as the machine's sleep.
constexpr auto kCatchUpAtMost = std::chrono::seconds(5);

}  // namespace

// The mix and the output that takes it, shared by the speakers and the thread that watches the output.
class SdlSpeakers::Output {
public:
    explicit Output(int framesPerPeriod)
        : _framesPerPeriod(framesPerPeriod),
          _period(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(static_cast<double>(framesPerPeriod) / OpenAlMix::kRate))),
          _unheard(2 * static_cast<size_t>(framesPerPeriod)) {}

    bool IsOpen() const { return _mix.IsOpen(); }
    OpenAlMix& Mix() { return _mix; }
    Position Taken() const;

    // Opens an output, watches it and opens another when it is gone, until `stop`; then closes it. Runs on a thread
    // of its own, as any of it may wait.
    void Watch(const std::stop_token& stop);

private:
    // Runs on the output's thread: it must not wait for the game, allocate or log.
    static void Pull(void* output, std::uint8_t* stream, int bytes);

    // On the driver that can play now; none when no output opens, or none can open without putting the game at risk.
    SDL_AudioDeviceID OpenOutput(const std::stop_token& stop, SoundServer::Answer& server);
    // Starts SDL's sound afresh on that driver, or on a list of them as SDL's setting gives it: a sound server that
    // went away and came back is only found again on a new connection.
    SDL_AudioDeviceID OpenOn(const char* driver);
    void Close();
    bool HasStalled(Clock::time_point now) const;
    // Mixes and drops what an output would have taken by now, as none is there to take it.
    void MixUnheard(Clock::time_point& mixedUntil);

    OpenAlMix _mix;
    int _framesPerPeriod;
    Clock::duration _period;
    std::vector<float> _unheard;
    // SDL's number for the output, when it opened and how far the mix had gone then; while it is 0 the watcher alone
    // mixes, into the buffer above.
    SDL_AudioDeviceID _device = 0;
    Clock::time_point _openedAt;
    std::int64_t _framesAtOpen = 0;
    // The output's position, written by the output's thread alone: the count is odd while it writes.
    std::atomic<std::uint64_t> _positionWrites = 0;
    std::atomic<std::int64_t> _framesTaken = 0;
    std::atomic<Clock::rep> _takenAt = 0;
    std::atomic<Clock::rep> _longestWait = 0;
    std::atomic<bool> _isHeard = false;
};

SdlSpeakers::Position SdlSpeakers::Output::Taken() const {
    for (;;) {
        const std::uint64_t before = _positionWrites.load(std::memory_order_acquire);
        const Position position{.frames = _framesTaken.load(std::memory_order_relaxed),
                                .at = Clock::time_point(Clock::duration(_takenAt.load(std::memory_order_relaxed))),
                                .longestWait = Clock::duration(_longestWait.load(std::memory_order_relaxed)),
                                .isHeard = _isHeard.load(std::memory_order_relaxed)};
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 == 0 && _positionWrites.load(std::memory_order_relaxed) == before) return position;
    }
}

void SdlSpeakers::Output::Pull(void* output, std::uint8_t* stream, int bytes) {
    Output& self = *static_cast<Output*>(output);
    const std::span samples(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    self._mix.Render(samples);

    const Clock::rep now = Clock::now().time_since_epoch().count();
    const Clock::rep last = self._takenAt.load(std::memory_order_relaxed);
    const std::uint64_t writes = self._positionWrites.load(std::memory_order_relaxed);
    self._positionWrites.store(writes + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    self._framesTaken.fetch_add(static_cast<std::int64_t>(samples.size() / 2), std::memory_order_relaxed);
    self._takenAt.store(now, std::memory_order_relaxed);
    if (last != 0 && now - last > self._longestWait.load(std::memory_order_relaxed)) {
        self._longestWait.store(now - last, std::memory_order_relaxed);
    }
    self._positionWrites.store(writes + 2, std::memory_order_release);
}

void SdlSpeakers::Output::Watch(const std::stop_token& stop) {
    std::mutex lock;
    std::condition_variable_any stopping;
    std::unique_lock waiting(lock);
    Clock::time_point mixedUntil = Clock::now();
    // Whether the silence now is said already: once for each loss, however many tries it takes.
    bool isSaid = false;
    for (;;) {
        if (!_device) {
            SoundServer::Answer server = SoundServer::Answer::Absent;
            _device = OpenOutput(stop, server);
            if (stop.stop_requested()) break;
            _isHeard = _device != 0;
            if (!_device && !std::exchange(isSaid, true)) {
                if (server == SoundServer::Answer::Silent) {
                    Log::Warning("The sound server does not answer: playing silently");
                } else {
                    Log::Warning("No sound device: playing silently");
                }
            }
        }
        stopping.wait_for(waiting, stop, _device ? kLookEvery : kTryAgainEvery, [] { return false; });
        if (stop.stop_requested()) break;
        if (_device) {
            // SDL stops an output that it lost: a sound server that went away, headphones pulled out, a file that
            // cannot be written. One that it still calls playing may have stopped taking the mix all the same.
            const Clock::time_point now = Clock::now();
            if (SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING && !HasStalled(now)) {
                if (now - _openedAt > kSteadyAfter) isSaid = false;
                continue;
            }
            _isHeard = false;
            if (!std::exchange(isSaid, true)) {
                Log::Warning("The sound device is gone: playing silently until another one opens");
            }
            mixedUntil = std::max(Taken().at, _openedAt);
            // Waits for the output's thread, so that from here on this one alone mixes.
            Close();
        }
        MixUnheard(mixedUntil);
    }
    Close();
    SDL_AudioQuit();
}

SDL_AudioDeviceID SdlSpeakers::Output::OpenOutput(const std::stop_token& stop, SoundServer::Answer& server) {
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Set and empty, it chooses nothing, and SDL would try every driver.
    if (chosen && !*chosen) chosen = nullptr;
    const bool mayUseServer = !chosen || std::string_view(chosen).find("pulse") != std::string_view::npos;
    server = mayUseServer ? SoundServer::Ask(kServerPatience, stop) : SoundServer::Answer::Absent;
    if (stop.stop_requested()) return 0;
    if (server == SoundServer::Answer::Ready) return OpenOn(chosen ? chosen : "pulseaudio");
    if (server != SoundServer::Answer::Absent) return 0;
    if (chosen) return OpenOn(chosen);
    // SDL's own order, less the server's driver, which finds no server, and those that play into a file or nowhere.
    for (int driver = 0; driver < SDL_GetNumAudioDrivers(); ++driver) {
        const std::string_view name = SDL_GetAudioDriver(driver);
        if (name == "pulseaudio" || name == "disk" || name == "dummy") continue;
        if (const SDL_AudioDeviceID device = OpenOn(std::string(name).c_str())) return device;
    }
    return 0;
}

SDL_AudioDeviceID SdlSpeakers::Output::OpenOn(const char* driver) {
    // A driver that finds no device may say so at length; the game says it in one line.
    const StandardErrorMute mute;
    // Started for the sound alone, and never through SDL's count of its parts, which the game's thread keeps.
    SDL_AudioQuit();
    if (SDL_AudioInit(driver) != 0) return 0;
    // Floats, as the mix is, at its rate: whatever the device wants instead, SDL makes of it.
    const SDL_AudioSpec wanted{.freq = OpenAlMix::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = static_cast<Uint16>(_framesPerPeriod),
                               .callback = Pull,
                               .userdata = this};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        SDL_AudioQuit();
        return 0;
    }
    _openedAt = Clock::now();
    _framesAtOpen = Taken().frames;
    SDL_PauseAudioDevice(device, 0);
    return device;
}

void SdlSpeakers::Output::Close() {
    if (_device) SDL_CloseAudioDevice(std::exchange(_device, 0));
}

bool SdlSpeakers::Output::HasStalled(Clock::time_point now) const {
    const Position taken = Taken();
    if (taken.frames - _framesAtOpen <= kPlaysAfterFrames) return now - _openedAt > kBeginsWithin;
    return now - taken.at > std::max<Clock::duration>(kStalledAfter, kStalledAfterPeriods * _period);
}

void SdlSpeakers::Output::MixUnheard(Clock::time_point& mixedUntil) {
    const Clock::time_point now = Clock::now();
    mixedUntil = std::max(mixedUntil, now - kCatchUpAtMost);
    for (; mixedUntil + _period <= now; mixedUntil += _period) {
        _mix.Render(_unheard);
    }
}

std::unique_ptr<SdlSpeakers> SdlSpeakers::Open(int framesPerPeriod) {
    // SDL's driver for a sound server asks it to keep one period queued, which any wait of the output's thread longer
    // than that turns into a hole. The server's client library takes the game's own slack from this, unless the person
    // has chosen it.
    setenv("PULSE_LATENCY_MSEC", std::to_string(kServerBufferMilliseconds).c_str(), 0);
    auto output = std::make_shared<Output>(framesPerPeriod);
    if (!output->IsOpen()) return nullptr;
    return std::unique_ptr<SdlSpeakers>(new SdlSpeakers(std::move(output)));
}

SdlSpeakers::SdlSpeakers(std::shared_ptr<Output> output) : _output(std::move(output)) {
    std::promise<void> ended;
    _watcherEnded = ended.get_future();
    _watcher = std::jthread([output = _output, ended = std::move(ended)](const std::stop_token& stop) mutable {
        output->Watch(stop);
        LeaveThread();
        ended.set_value();
    });
}

SdlSpeakers::~SdlSpeakers() {
    _watcher.request_stop();
    if (_watcherEnded.wait_for(kLetGoWithin) == std::future_status::ready) {
        _watcher.join();
    } else {
        // It keeps its share of the output and ends with the program, if not before.
        _watcher.detach();
    }
}

std::unique_ptr<AudioVoice> SdlSpeakers::OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) {
    return _output->Mix().OpenVoice(std::move(clip), fromSeconds, isLoop, false);
}

void SdlSpeakers::AtOnce(const std::function<void()>& changes) {
    _output->Mix().AtOnce(changes);
}

SdlSpeakers::Position SdlSpeakers::Taken() const {
    return _output->Taken();
}

void SdlSpeakers::LeaveThread() {
    SDL_TLSCleanup();
}

}  // namespace hayloft
