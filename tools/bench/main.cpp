// What each scene costs, solved and with the monkey playing it. docs/speed.md says how to read the figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "Sound.h"
#include "camera/CameraController.h"
#include "game/ConfigGames.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MasterLimiter.h"
#include "platform/render/Canvas.h"
#include "play/Levels.h"
#include "play/Monkey.h"
#include "play/Solver.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

// Times the game's frames and nothing of the fingers that play it.
class TimedPlayer : public Player {
public:
    explicit TimedPlayer(LEVEL_TYPE level) : Player({.level = std::string(EnumName(level))}) {}

    // Forgets the times so far, which keeps the solving out of the figures. The heaviest figures
    // need no reset: until drawing is on, Step compares them with an empty DrawStats.
    void Measure(bool draws) {
        _draws = draws;
        _seconds.clear();
    }

    double Total() const { return std::accumulate(_seconds.begin(), _seconds.end(), 0.0); }
    double Mean() const { return Total() / static_cast<double>(_seconds.size()); }
    // Sorts the times in place, so the order of the frames is lost, and needs at least one. The
    // index is rounded down: of 2000 times, a share of 0.999 gives 0.999 * 1999 = 1997.001, so
    // index 1997, with two times after it.
    double Percentile(double share) {
        std::ranges::sort(_seconds);
        return _seconds[static_cast<size_t>(share * static_cast<double>(_seconds.size() - 1))];
    }
    const DrawStats& Heaviest() const { return _heaviest; }

private:
    void Step() override {
        const Clock::time_point start = Clock::now();
        Player::Step();
        const DrawStats stats = _draws ? Canvas::Draw() : DrawStats();
        _seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        // The two maxima are kept apart, so they may come from different frames.
        _heaviest = {std::max(_heaviest.drawCalls, stats.drawCalls), std::max(_heaviest.screens, stats.screens)};
    }

    bool _draws = false;
    std::vector<double> _seconds;
    DrawStats _heaviest;
};

void FrameWithoutDrawing(benchmark::State& state, LEVEL_TYPE level) {
    constexpr float kPlayTime = 300;
    for ([[maybe_unused]] auto run : state) {
        TimedPlayer player(level);
        Solve(player);
        player.Measure(false);
        Monkey(player).Play(kPlayTime);
        // The library gets the mean frame, not the length of the play, hence UseManualTime at
        // registration.
        state.SetIterationTime(player.Mean());
        state.counters["p99.9_ms"] = player.Percentile(0.999) * 1000;
    }
}

void WholeFrame(benchmark::State& state, LEVEL_TYPE level, bool isBlurred) {
    constexpr float kPlayTime = 8;
    for ([[maybe_unused]] auto run : state) {
        TimedPlayer player(level);
        Canvas::Open();
        Solve(player);
        CameraController::instance->BlurEnable(isBlurred);
        player.Wait(1);
        // This draw happens outside Step and before Measure, so it is not timed. The timed frames
        // start on a canvas that has drawn before.
        Canvas::Draw();
        player.Measure(true);
        Monkey(player).Play(kPlayTime);
        state.SetIterationTime(player.Mean());
        state.counters["most_draw_calls"] = player.Heaviest().drawCalls;
        state.counters["most_screens"] = player.Heaviest().screens;
    }
}

// From opening the bundle to the level's first frame, with its pictures uploaded.
void Load(benchmark::State& state, LEVEL_TYPE level) {
    // Measure is not called here, so Total adds up the steps since the player was made.
    for ([[maybe_unused]] auto run : state) {
        TimedPlayer player(level);
        Canvas::Open();
        player.WaitUntil([level] { return CurrentLevel() == level; }, "the level");
        player.Frame();
        state.SetIterationTime(player.Total());
    }
}

// A second of a pile of sounds that the limiter has to turn down all the time, which the speakers' own thread pays for.
void Limit(benchmark::State& state) {
    constexpr int kRate = LoopbackAudioDevice::kRate;
    std::vector<float> pile(2 * kRate);
    // Left and right take turns, so i / 2 is the frame: samples 2 and 3 both get 2 * sin(0.05).
    // The peaks come to about 2, twice full scale.
    for (size_t i = 0; i < pile.size(); ++i) pile[i] = 2 * std::sin(static_cast<float>(i / 2) * 0.05f);
    MasterLimiter limiter(kRate);
    std::vector<float> mix(pile.size());
    for ([[maybe_unused]] auto run : state) {
        // Process works in place, so without a fresh copy the next run would get sound that is
        // already turned down.
        std::ranges::copy(pile, mix.begin());
        limiter.Process(mix);
        benchmark::DoNotOptimize(mix.data());
    }
}

// The function receives the state, the level and then args. The count of runs is fixed because the
// library would otherwise repeat until the reported times fill its minimum, and with a mean frame
// as the time that takes a great many whole plays.
template <class Function, class... Args>
void AddForEveryScene(std::string_view name, int runs, Function function, Args... args) {
    for (const LEVEL_TYPE level : ConfigGames::_levelsSequence) {
        benchmark::RegisterBenchmark(fmt::format("{}/{}", name, EnumName(level)).c_str(), function, level, args...)
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace hayloft

int main(int argc, char** argv) {
    using namespace hayloft;
    // Takes the library's own flags out of argv, so that whatever is left is unknown and ends the
    // program with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    AddForEveryScene("Step", 1, FrameWithoutDrawing);
    AddForEveryScene("Frame", 1, WholeFrame, false);
    AddForEveryScene("Blurred", 1, WholeFrame, true);
    AddForEveryScene("Load", 3, Load);
    benchmark::RegisterBenchmark("Limit", Limit)->Unit(benchmark::kMillisecond);
    AddSoundBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
