#include "game/LevelManager.h"
#include "platform/audio/AudioDevice.h"
#include "play/BusyCores.h"
#include "play/Levels.h"
#include "play/Monkey.h"
#include "play/PulseServer.h"
#include "play/RealTimePlayer.h"
#include "support/ListeningTest.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

const std::string kGone = "The sound device is gone: playing silently until another one opens";
const std::string kNone = "No sound device: playing silently";

// Long enough to tell a tune from a stray sound.
constexpr double kHeard = 0.5;
// Only a failing test waits this long.
constexpr float kPatience = 30;

// The sound through a desktop's sound server of the test's own, whose outputs play in real time, as a sound card does,
// and may be gone, or none at all, or stop answering.
class SoundServerTest : public testing::Test {
protected:
    // The warnings since the last look.
    std::vector<std::string> Warnings() {
        for (std::string& line : _log.Take(Log::Level::Warning)) _warnings.push_back(std::move(line));
        return _warnings;
    }
    bool IsWarned() { return !Warnings().empty(); }
    // Whether the output has played the game's sound this long since `frame`.
    bool IsHeard(std::int64_t frame = 0) const { return _server.Heard().SoundedFor(frame) >= kHeard; }

    LogRecorder _log;
    std::vector<std::string> _warnings;
    PulseServer _server{TestFolder()};
};

// Small hands on a level, with its tune under their taps, while every core is busy: not a frame of it goes missing on
// the way to the output.
TEST_F(SoundServerTest, TheOutputPlaysTheTuneAndTheTapsWithoutAHoleOnABusyMachine) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitized mix, among the other sanitized tests, is too slow for a real output's deadline";
#endif
    _server.AddOutput();
    {
        RealTimePlayer player({.level = "Cow", .speakers = OpenSpeakers});
        player.WaitUntil([] { return CurrentLevel() == LEVEL_TYPE::Cow; }, "the Cow");
        player.WaitUntil([&] { return IsHeard(); }, "the Cow's tune", kPatience);
        const BusyCores busy;
        Monkey(player).Play(8);
    }
    const Capture heard = _server.Heard();
    EXPECT_GT(heard.SoundedFor(), 7);
    EXPECT_GT(heard.Peak(), 0.1f);
    EXPECT_LT(heard.Peak(), kLoudest);
    EXPECT_THAT(heard.Holes(), testing::IsEmpty());
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

// The last output goes under the game, as a sound card that is pulled out: one line, the game plays on silently, and
// the sound comes back on the next output.
TEST_F(SoundServerTest, TheLastOutputGoneIsOneLineAndTheNextOneIsHeard) {
    _server.AddOutput();
    RealTimePlayer player({.speakers = OpenSpeakers});
    player.WaitUntil([&] { return IsHeard(); }, "the menu's tune", kPatience);
    _server.RemoveOutput();
    player.WaitUntil([&] { return IsWarned(); }, "the loss", kPatience);
    // Tries with no output to open, which SDL's own driver does not survive.
    player.Wait(3);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kGone));

    _server.AddOutput();
    player.WaitUntil([&] { return IsHeard(); }, "the sound on the next output", kPatience);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kGone));
}

// A game started before the server has any output, such as one started before a speaker is plugged in, is heard once
// there is one.
TEST_F(SoundServerTest, AGameStartedBeforeAnyOutputIsHeardOnceOneComes) {
    RealTimePlayer player({.speakers = OpenSpeakers});
    player.WaitUntil([&] { return IsWarned(); }, "the line that says there is no sound", kPatience);
    player.Wait(2);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kNone));

    _server.AddOutput();
    player.WaitUntil([&] { return IsHeard(); }, "the sound on the new output", kPatience);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kNone));
}

// A server that stops answering while the tune plays keeps SDL's output waiting for it, and SDL calls the output
// playing all the same. The game tells by the output taking nothing, says it once, and plays on; the sound comes back
// when the server does.
TEST_F(SoundServerTest, AServerThatStopsAnsweringIsALossAndTheGamePlaysOn) {
    _server.AddOutput();
    RealTimePlayer player({.speakers = OpenSpeakers});
    player.WaitUntil([&] { return IsHeard(); }, "the menu's tune", kPatience);
    _server.Freeze();
    // Each frame comes on time meanwhile, or the player would not get this far.
    player.WaitUntil([&] { return IsWarned(); }, "the loss", kPatience);
    player.Wait(1);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kGone));

    const std::int64_t thawedAt = _server.Heard().Frames();
    _server.Thaw();
    player.WaitUntil([&] { return IsHeard(thawedAt); }, "the sound once the server answers again", kPatience);
    EXPECT_THAT(Warnings(), testing::ElementsAre(kGone));
}

}  // namespace
}  // namespace hayloft
