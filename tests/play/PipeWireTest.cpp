#include "platform/audio/AudioDevice.h"
#include "play/PipeWireServer.h"
#include "play/Programs.h"
#include "play/RealTimePlayer.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

const std::string kGone = "The sound device is gone: playing silently until another one opens";

// Long enough to tell a tune from a stray sound.
constexpr double kHeard = 0.5;
// Only a failing test waits this long.
constexpr float kPatience = 30;

// How the game reaches PipeWire: through its server for PulseAudio's clients, as the game chooses by itself, or through
// SDL's own driver for it, as a person may choose.
struct Way {
    const char* name;
    std::optional<std::string> driver;
    bool isThroughPulse;
};

void PrintTo(const Way& way, std::ostream* into) {
    *into << way.name;
}

// The sound through PipeWire as a desktop runs it, of the test's own, which restarts under the game or comes up
// after it.
class PipeWireTest : public testing::TestWithParam<Way> {
protected:
    // The warnings since the last look.
    std::vector<std::string> Warnings() {
        for (std::string& line : _log.Take(Log::Level::Warning)) _warnings.push_back(std::move(line));
        return _warnings;
    }
    bool IsWarned() { return !Warnings().empty(); }
    bool IsHeard() const { return _server->Heard().SoundedFor() >= kHeard; }
    // The game's stream plays on the output, come the way this case goes.
    static void ExpectTheWay() {
        const auto throughPulse = testing::HasSubstr(R"(client.api = "pipewire-pulse")");
        if (GetParam().isThroughPulse) {
            EXPECT_THAT(Pactl("list sink-inputs"), throughPulse);
        } else {
            EXPECT_THAT(Pactl("list sink-inputs"), testing::Not(throughPulse));
        }
    }

    void Serve(bool startsTheSessionManager) {
        _server.emplace(startsTheSessionManager);
        _driver.emplace("SDL_AUDIODRIVER", GetParam().driver);
    }

    LogRecorder _log;
    std::vector<std::string> _warnings;
    std::optional<PipeWireServer> _server;
    std::optional<EnvironmentChange> _driver;
};

// PipeWire restarts under the game, as after an update: one line, and the game is heard again on the new server.
TEST_P(PipeWireTest, ARestartIsOneLineAndTheGameIsHeardAgain) {
    Serve(true);
    RealTimePlayer player({.speakers = OpenSpeakers});
    player.WaitUntil([&] { return IsHeard(); }, "the menu's tune", kPatience);
    ExpectTheWay();

    _server->Restart();
    player.WaitUntil([&] { return IsWarned(); }, "the loss", kPatience);
    player.WaitUntil([&] { return IsHeard(); }, "the tune after the restart", kPatience);
    ExpectTheWay();
    EXPECT_THAT(Warnings(), testing::ElementsAre(kGone));
}

// The game starts before the session manager, as at a desktop's login: its frames come on time meanwhile, and it is
// heard once the session manager is up.
TEST_P(PipeWireTest, AGameStartedBeforeTheSessionManagerIsHeardOnceItIsUp) {
    Serve(false);
    RealTimePlayer player({.speakers = OpenSpeakers});
    using Clock = RealTimePlayer::Clock;
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    player.WatchFrames([&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - std::exchange(last, now));
    });
    player.Wait(3);
    // One that waited for the sound to open would be seconds late, as the window once stayed blank that long.
    EXPECT_LT(longest, std::chrono::seconds(1));

    _server->StartTheSessionManager();
    player.WaitUntil([&] { return IsHeard(); }, "the tune once the session manager is up", kPatience);
    ExpectTheWay();
    // Until the session manager names an output the server may have none, or an output that took nothing while no one
    // linked it may have been given up: either is said once at most.
    EXPECT_THAT(Warnings(), testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(kGone),
                                           testing::ElementsAre("No sound device: playing silently")));
}

INSTANTIATE_TEST_SUITE_P(Ways, PipeWireTest,
                         testing::Values(Way{"TheGamesChoice", std::nullopt, true},
                                         Way{"SdlsPipeWireDriver", "pipewire", false}),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

}  // namespace
}  // namespace hayloft
