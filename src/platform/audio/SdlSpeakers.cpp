#include "platform/audio/SdlSpeakers.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/StandardErrorMute.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

// How soon a lost output is noticed, and how often another is looked for while none opens.
constexpr auto kLookEvery = std::chrono::milliseconds(100);
constexpr auto kTryAgainEvery = std::chrono::seconds(1);

}  // namespace

void SdlSpeakers::SdlAudio::Start() {
    // A driver that finds no device may say so at length; the game says it in one line.
    const StandardErrorMute mute;
    _isRunning = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void SdlSpeakers::SdlAudio::Stop() {
    if (std::exchange(_isRunning, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeakers::SdlAudio::Restart() {
    Stop();
    Start();
}

std::unique_ptr<SdlSpeakers> SdlSpeakers::Open(int framesPerPeriod) {
    auto speakers = std::make_unique<SdlSpeakers>(framesPerPeriod);
    if (!speakers->_audio.IsRunning() || !speakers->_mix.IsOpen()) return nullptr;
    speakers->_output = speakers->OpenOutput();
    if (!speakers->_output) return nullptr;
    speakers->_watcher =
        std::jthread([speakers = speakers.get()](const std::stop_token& stop) { speakers->Watch(stop); });
    return speakers;
}

SdlSpeakers::SdlSpeakers(int framesPerPeriod)
    : _framesPerPeriod(framesPerPeriod), _unheard(2 * static_cast<size_t>(framesPerPeriod)) {}

SdlSpeakers::~SdlSpeakers() {
    if (_watcher.joinable()) {
        _watcher.request_stop();
        _watcher.join();
    }
    // Waits for the output's thread, so that nothing pulls from the mix once it goes.
    if (_output) SDL_CloseAudioDevice(_output);
}

std::unique_ptr<AudioVoice> SdlSpeakers::OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) {
    return _mix.OpenVoice(std::move(clip), fromSeconds, isLoop, false);
}

SdlSpeakers::Position SdlSpeakers::Taken() const {
    for (;;) {
        const std::uint64_t before = _positionWrites.load(std::memory_order_acquire);
        const Position position{.frames = _framesTaken.load(std::memory_order_relaxed),
                                .at = Clock::time_point(Clock::duration(_takenAt.load(std::memory_order_relaxed))),
                                .longestWait = Clock::duration(_longestWait.load(std::memory_order_relaxed))};
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 == 0 && _positionWrites.load(std::memory_order_relaxed) == before) return position;
    }
}

void SdlSpeakers::Pull(void* speakers, std::uint8_t* stream, int bytes) {
    SdlSpeakers& self = *static_cast<SdlSpeakers*>(speakers);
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

void SdlSpeakers::LeaveThread() {
    SDL_TLSCleanup();
}

std::uint32_t SdlSpeakers::OpenOutput() {
    // Floats, as the mix is, at its rate: whatever the device wants instead, SDL makes of it.
    const SDL_AudioSpec wanted{.freq = OpenAlMix::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = static_cast<Uint16>(_framesPerPeriod),
                               .callback = Pull,
                               .userdata = this};
    const StandardErrorMute mute;
    const SDL_AudioDeviceID output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (output) SDL_PauseAudioDevice(output, 0);
    return output;
}

void SdlSpeakers::Watch(const std::stop_token& stop) {
    std::mutex lock;
    std::condition_variable_any stopping;
    std::unique_lock waiting(lock);
    Clock::time_point mixedUntil;
    for (;;) {
        stopping.wait_for(waiting, stop, _output ? kLookEvery : kTryAgainEvery, [] { return false; });
        if (stop.stop_requested()) break;
        // SDL stops an output that it lost: a sound server that went away, headphones pulled out, a file that cannot
        // be written.
        if (_output && SDL_GetAudioDeviceStatus(_output) == SDL_AUDIO_PLAYING) continue;
        if (_output) {
            // Closing it waits for its thread, so that from here on this one alone mixes.
            SDL_CloseAudioDevice(std::exchange(_output, 0));
            mixedUntil = Taken().at;
            Log::Warning("The sound device is gone: playing silently until another one opens");
        }
        MixUnheard(mixedUntil);
        _output = OpenOutput();
        if (!_output) _audio.Restart();
    }
    LeaveThread();
}

void SdlSpeakers::MixUnheard(Clock::time_point& mixedUntil) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(_framesPerPeriod) / OpenAlMix::kRate));
    const Clock::time_point now = Clock::now();
    // After a sleep of the machine, or before the first period, the sound goes on from now.
    mixedUntil = std::max(mixedUntil, now - kTryAgainEvery);
    for (; mixedUntil + period <= now; mixedUntil += period) {
        _mix.Render(_unheard);
    }
}

}  // namespace hayloft
