#include "Sound.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <random>
#include <thread>

#include "game/LevelManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlSpeakers.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scene.h"
#include "play/BusyCores.h"
#include "play/Capture.h"
#include "play/Levels.h"
#include "play/Monkey.h"
#include "play/PulseServer.h"
#include "play/RealTimePlayer.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = LoopbackAudioDevice::kRate;

// SDL's disk output, into a file of its own, while this lives. It finds the capture where the driver wrote it.
class DiskOutput {
public:
    explicit DiskOutput(int framesPerPeriod) : _framesPerPeriod(framesPerPeriod) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
    }
    ~DiskOutput() {
        std::filesystem::remove(_file);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }

    // For a player's options; the speakers stay the world's, and this may ask them where they are.
    std::function<std::unique_ptr<AudioDevice>()> Speakers() {
        return [this]() -> std::unique_ptr<AudioDevice> {
            auto speakers = SdlSpeakers::Open(_framesPerPeriod);
            if (!speakers) throw std::runtime_error("SDL's disk output does not open");
            _speakers = speakers.get();
            return speakers;
        };
    }
    // Once the first frame with a sound has opened them.
    const SdlSpeakers& Opened() const {
        if (!_speakers) throw std::logic_error("the speakers are not open yet");
        return *_speakers;
    }
    Capture Heard() const { return Capture::Read(_file); }

private:
    int _framesPerPeriod;
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / fmt::format("hayloft-heard-{}.raw", getpid());
    SdlSpeakers* _speakers = nullptr;
};

void SetFigures(benchmark::State& state, const Capture& heard, const SdlSpeakers::Position& taken) {
    state.SetIterationTime(heard.Seconds());
    state.counters["holes"] = static_cast<double>(heard.Holes().size());
    state.counters["peak_dBFS"] = 20 * std::log10(heard.Peak());
    state.counters["longest_wait_ms"] = std::chrono::duration<double, std::milli>(taken.longestWait).count();
}

// A minute of small hands on a solved Cow, its tune under their taps, with the output asking for periods of that many
// frames; the second argument keeps every core busy meanwhile.
void Holes(benchmark::State& state) {
    constexpr float kPlayTime = 60;
    for ([[maybe_unused]] auto run : state) {
        DiskOutput output(static_cast<int>(state.range(0)));
        SdlSpeakers::Position taken;
        {
            RealTimePlayer player({.level = "Cow", .speakers = output.Speakers()});
            player.WaitUntil([] { return CurrentLevel() == LEVEL_TYPE::Cow; }, "the Cow");
            const BusyCores busy(state.range(1) != 0);
            Monkey(player).Play(kPlayTime);
            taken = output.Opened().Taken();
        }
        SetFigures(state, output.Heard(), taken);
    }
}

// The tap's own sound, at the mix's rate, left and right in turn.
std::vector<float> TapSound() {
    const Asset<AudioClip> clip = Resources::Load<AudioClip>("Sounds/Effects/Common_puzzle_tap");
    const std::vector<std::int16_t>& samples = clip->Samples();
    const auto channels = static_cast<size_t>(clip->Channels());
    const double step = static_cast<double>(clip->Rate()) / kRate;
    std::vector<float> sound;
    for (double at = 0; static_cast<size_t>(at) + 1 < samples.size() / channels; at += step) {
        const auto frame = static_cast<size_t>(at);
        const double share = at - static_cast<double>(frame);
        for (size_t ear = 0; ear < 2; ++ear) {
            const size_t channel = std::min(ear, channels - 1);
            const double now = samples[frame * channels + channel];
            const double next = samples[(frame + 1) * channels + channel];
            sound.push_back(static_cast<float>((now + share * (next - now)) / 32768));
        }
    }
    return sound;
}

// The piece at the head of the panel, once a finger can take it.
const Puzzle_Slot* PieceOnTop() {
    for (const PuzzlePanel* panel : World::Get<Scene>().FindAll<PuzzlePanel>()) {
        if (!panel->Object().IsActive() || panel->Slots().empty()) continue;
        const Puzzle_Slot& piece = *panel->Slots().front();
        if (TouchController::instance->CanBePressed(piece.GetTouchObject())) return &piece;
    }
    return nullptr;
}

// How many presses the tap rows make, how long after each its sound is looked for, and how closely what is found must
// follow the tap's sound for the tap to count as heard.
constexpr int kTaps = 50;
constexpr double kLongestWait = 0.3;
constexpr double kSureLikeness = 0.8;

// Presses the piece at the head of the panel, a second apart, each at a moment between two frames as a real press
// comes; `pressing` runs at the moment of each, before the game sees it.
void PressThePanel(RealTimePlayer& player, const std::function<void()>& pressing) {
    std::mt19937 random(1);
    for (int tap = 0; tap < kTaps; ++tap) {
        player.Wait(1);
        const Vec2 place = PieceOnTop()->GetTransform().Position();
        const auto frame = std::chrono::duration<double>(player.FrameTime());
        std::this_thread::sleep_until(player.NextFrame() - std::chrono::duration_cast<Clock::duration>(
                                                               frame * std::uniform_real_distribution<>(0, 1)(random)));
        pressing();
        player.Down(0, place);
        player.Wait(0.2f);
        player.Up(0);
    }
    player.Wait(1);
}

// The times from a press to its sound, of those taps that were heard; false when most were not.
bool SetTapFigures(benchmark::State& state, std::vector<double> delays, size_t taps) {
    if (delays.size() < taps / 2) {
        state.SkipWithError("most taps were not heard");
        return false;
    }
    std::ranges::sort(delays);
    const auto rank = [&](double share) {
        return delays.at(static_cast<size_t>(std::ceil(share * static_cast<double>(delays.size()))) - 1);
    };
    state.SetIterationTime(rank(0.5) / 1000);
    state.counters["median_ms"] = rank(0.5);
    state.counters["p90_ms"] = rank(0.9);
    state.counters["unheard"] = static_cast<double>(taps - delays.size());
    state.counters["least_ms"] = delays.front();
    state.counters["most_ms"] = delays.back();
    return true;
}

// Fifty presses on a piece in the panel, each at a moment between two frames as a real one comes, and for each the
// time until the first frame of its tap sound reaches the device. A device that plays a period as it takes it plays
// that frame then; one that keeps a second period queued, one period later.
void TapToSound(benchmark::State& state) {
    const auto framesPerPeriod = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto run : state) {
        DiskOutput output(framesPerPeriod);
        struct Tap {
            Clock::time_point at;
            SdlSpeakers::Position device;
        };
        std::vector<Tap> taps;
        std::vector<float> sound;
        {
            RealTimePlayer player({.level = "Cow", .speakers = output.Speakers()});
            player.WaitUntil([] { return PieceOnTop() != nullptr; }, "the panel");
            sound = TapSound();
            PressThePanel(player, [&] { taps.push_back({Clock::now(), output.Opened().Taken()}); });
        }
        const Capture heard = output.Heard();
        std::vector<double> delays;
        for (const Tap& tap : taps) {
            // The period that the output took last began playing as it was taken.
            const std::int64_t playing = tap.device.frames - framesPerPeriod;
            const Capture::Start start = heard.Find(sound, tap.device.frames, std::lround(kLongestWait * kRate));
            if (start.likeness < kSureLikeness) continue;
            const auto played =
                tap.device.at + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(static_cast<double>(start.frame - playing) / kRate));
            delays.push_back(std::chrono::duration<double, std::milli>(played - tap.at).count());
        }
        if (!SetTapFigures(state, delays, taps.size())) break;
        state.counters["period_ms"] = 1000.0 * framesPerPeriod / kRate;
    }
}

// The loudest effects, each by its own peak.
std::vector<std::string> LoudestEffects(size_t count) {
    std::vector<std::pair<int, std::string>> effects;
    for (const std::string& file : Resources::Common().List("Sounds/Effects")) {
        const std::string path = "Sounds/Effects/" + file.substr(0, file.rfind('.'));
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(path);
        int peak = 0;
        for (const std::int16_t sample : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        effects.emplace_back(peak, path);
    }
    std::ranges::sort(effects, std::greater());
    std::vector<std::string> loudest;
    for (size_t at = 0; at < std::min(count, effects.size()); ++at) loudest.push_back(effects[at].second);
    return loudest;
}

// Ten fingers drumming on the ten loudest effects over the puzzle tune, twenty times a tenth of a second apart.
void Pile(benchmark::State& state) {
    constexpr int kSlaps = 20;
    for ([[maybe_unused]] auto run : state) {
        DiskOutput output(SdlSpeakers::kFramesPerPeriod);
        SdlSpeakers::Position taken;
        {
            World world;
            AudioMixer::ProvideSpeakers(output.Speakers()());
            const auto play = [](const std::string& path) -> AudioSource& {
                auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
                source.SetClip(Resources::Load<AudioClip>(path));
                return source;
            };
            play("Sounds/Music/Puzzle").SetLoop(true);
            const std::vector<std::string> loudest = LoudestEffects(10);
            const auto step = [&world](double seconds) {
                for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
                    world.Step(1.0f / 60);
                    std::this_thread::sleep_for(std::chrono::milliseconds(16));
                }
            };
            step(0.5);
            for (int slap = 0; slap < kSlaps; ++slap) {
                for (const std::string& path : loudest) play(path);
                step(0.1);
            }
            step(1);
            taken = output.Opened().Taken();
        }
        SetFigures(state, output.Heard(), taken);
    }
}

// When each frame of what a sound server's output played reached the recorder at its monitor: the recording file is
// looked at every millisecond, from a thread that runs before the busy loops where the system lets it.
class MonitorClock {
public:
    explicit MonitorClock(std::filesystem::path file)
        : _file(std::move(file)), _watcher([this](const std::stop_token& stop) { Watch(stop); }) {}

    // When the frame arrived; the last look's time while it has not.
    Clock::time_point At(std::int64_t frame) const {
        const std::scoped_lock lock(_lock);
        const auto arrival = std::ranges::upper_bound(_arrivals, frame, std::less(),
                                                      [](const Arrival& arrival) { return arrival.frames - 1; });
        return arrival == _arrivals.end() ? Clock::now() : arrival->at;
    }
    // How many frames had arrived by then.
    std::int64_t FramesBy(Clock::time_point at) const {
        const std::scoped_lock lock(_lock);
        const auto after = std::ranges::upper_bound(_arrivals, at, std::less(), &Arrival::at);
        return after == _arrivals.begin() ? 0 : std::prev(after)->frames;
    }

private:
    struct Arrival {
        std::int64_t frames;
        Clock::time_point at;
    };

    void Watch(const std::stop_token& stop) {
        constexpr auto kGlance = std::chrono::milliseconds(1);
        const sched_param first{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &first);
        for (std::int64_t seen = 0; !stop.stop_requested(); std::this_thread::sleep_for(kGlance)) {
            std::error_code error;
            const auto frames =
                static_cast<std::int64_t>(std::filesystem::file_size(_file, error) / (2 * sizeof(float)));
            if (error || frames <= seen) continue;
            seen = frames;
            const std::scoped_lock lock(_lock);
            _arrivals.push_back({frames, Clock::now()});
        }
    }

    std::filesystem::path _file;
    mutable std::mutex _lock;
    std::vector<Arrival> _arrivals;
    std::jthread _watcher;
};

// A minute of small hands on the Cow through a sound server of its own, at the game's own settings; the argument keeps
// every core busy meanwhile.
void ServerHoles(benchmark::State& state) {
    constexpr float kPlayTime = 60;
    for ([[maybe_unused]] auto run : state) {
        PulseServer server(std::filesystem::temp_directory_path() / fmt::format("hayloft-server-{}", getpid()));
        server.AddOutput();
        {
            RealTimePlayer player({.level = "Cow", .speakers = OpenSpeakers});
            player.WaitUntil([] { return CurrentLevel() == LEVEL_TYPE::Cow; }, "the Cow");
            player.WaitUntil([&] { return server.Heard().SoundedFor() > 0.5; }, "the Cow's tune", 30);
            const BusyCores busy(state.range(0) != 0);
            Monkey(player).Play(kPlayTime);
        }
        const Capture heard = server.Heard();
        state.SetIterationTime(heard.Seconds());
        state.counters["holes"] = static_cast<double>(heard.Holes().size());
        state.counters["peak_dBFS"] = 20 * std::log10(heard.Peak());
    }
}

// Fifty presses on a piece in the panel through a sound server, each at a moment between two frames, and for each the
// time from the press to the first frame of its tap sound at the server's output; the argument keeps every core busy.
void ServerTapToSound(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        PulseServer server(std::filesystem::temp_directory_path() / fmt::format("hayloft-server-{}", getpid()));
        server.AddOutput();
        const MonitorClock clock(server.HeardFile());
        std::vector<Clock::time_point> taps;
        std::vector<float> sound;
        {
            RealTimePlayer player({.level = "Cow", .speakers = OpenSpeakers});
            player.WaitUntil([] { return PieceOnTop() != nullptr; }, "the panel");
            player.WaitUntil([&] { return server.Heard().SoundedFor() > 0.5; }, "the Cow's tune", 30);
            const BusyCores busy(state.range(0) != 0);
            sound = TapSound();
            PressThePanel(player, [&] { taps.push_back(Clock::now()); });
        }
        const Capture heard = server.Heard();
        std::vector<double> delays;
        for (const Clock::time_point tap : taps) {
            const Capture::Start start = heard.Find(sound, clock.FramesBy(tap), std::lround(kLongestWait * kRate));
            if (start.likeness < kSureLikeness) continue;
            delays.push_back(std::chrono::duration<double, std::milli>(clock.At(start.frame) - tap).count());
        }
        if (!SetTapFigures(state, delays, taps.size())) break;
    }
}

// An output comes to a sound server that has none: the game's last one was taken away, or the game was started before
// any. The time from its coming until the game's stream plays on it, and until the tune is heard there; the first
// waits for the next look, the second also for the new null output, which plays out a first block of silence first.
void ServerOutputComes(benchmark::State& state) {
    const bool isAtLaunch = state.range(0) != 0;
    for ([[maybe_unused]] auto run : state) {
        PulseServer server(std::filesystem::temp_directory_path() / fmt::format("hayloft-server-{}", getpid()));
        if (!isAtLaunch) server.AddOutput();
        RealTimePlayer player({.speakers = OpenSpeakers});
        if (isAtLaunch) {
            player.Wait(2);
        } else {
            player.WaitUntil([&] { return server.Heard().SoundedFor() > 0.5; }, "the menu's tune", 30);
            server.RemoveOutput();
            player.Wait(2);
        }
        const Clock::time_point comes = Clock::now();
        server.AddOutput(false);
        const MonitorClock clock(server.HeardFile());
        player.WaitUntil([&] { return server.GameStreams() > 0; }, "the game's stream", 30);
        const Clock::time_point streams = Clock::now();
        player.WaitUntil([&] { return server.Heard().SoundedFor() > 0.2; }, "the tune", 30);
        const Capture heard = server.Heard();
        const auto firstSound = heard.Frames() - std::lround(heard.SoundedFor() * kRate);
        const double heardAfter = std::chrono::duration<double, std::milli>(clock.At(firstSound) - comes).count();
        state.SetIterationTime(heardAfter / 1000);
        state.counters["stream_ms"] = std::chrono::duration<double, std::milli>(streams - comes).count();
        state.counters["heard_ms"] = heardAfter;
    }
}

// Each runs once: its time is that of the sound it heard, or of the median tap.
benchmark::internal::Benchmark* Register(const char* name, void (*function)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, function)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

void AddSoundBenchmarks() {
    auto* holes = Register("Holes", Holes)->ArgNames({"period", "busy"});
    for (const int period : {256, 441, SdlSpeakers::kFramesPerPeriod, 1024, 2048}) holes->Args({period, 0});
    for (const int period : {SdlSpeakers::kFramesPerPeriod, 2048}) holes->Args({period, 1});
    Register("TapToSound", TapToSound)->ArgName("period")->Arg(256)->Arg(SdlSpeakers::kFramesPerPeriod)->Arg(1024);
    Register("Pile", Pile);
    Register("ServerHoles", ServerHoles)->ArgName("busy")->Arg(0)->Arg(1);
    Register("ServerTapToSound", ServerTapToSound)->ArgName("busy")->Arg(0)->Arg(1);
    Register("ServerOutputComes", ServerOutputComes)->ArgName("at_launch")->Arg(0)->Arg(1);
}

}  // namespace hayloft
