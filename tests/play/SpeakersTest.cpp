#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "game/LevelManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "play/Capture.h"
#include "play/Levels.h"
#include "play/Monkey.h"
#include "play/RealTimePlayer.h"
#include "support/ListeningTest.h"

namespace hayloft {
namespace {

// The sound as the device receives it: SDL's disk output writes it to a file or a pipe, at the pace it would play.
class SpeakersTest : public testing::Test {
protected:
    explicit SpeakersTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _heard.c_str(), 1);
    }
    ~SpeakersTest() override {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }

    const std::filesystem::path _heard = TestFolder() / "heard.raw";
    LogRecorder _log;
};

std::string Describe(const std::vector<Capture::Hole>& holes) {
    std::string text;
    for (const Capture::Hole& hole : holes) text += fmt::format(" {} frames at {};", hole.frames, hole.frame);
    return text;
}

// Small hands on a level, with its tune under their taps: not a frame of it goes missing on the way.
TEST_F(SpeakersTest, TheDeviceReceivesTheTuneAndTheTapsWithoutAHole) {
    {
        RealTimePlayer player({.level = "Cow", .speakers = OpenSpeakers});
        player.WaitUntil([] { return CurrentLevel() == LEVEL_TYPE::Cow; }, "the Cow");
        Monkey(player).Play(6);
    }
    const Capture capture = Capture::Read(_heard);
    EXPECT_GT(capture.Seconds(), 5);
    // The tune alone reaches a tenth of full scale.
    EXPECT_GT(capture.Peak(), 0.1f);
    EXPECT_LT(capture.Peak(), kLoudest);
    const std::vector<Capture::Hole> holes = capture.Holes();
    EXPECT_TRUE(holes.empty()) << holes.size() << " holes:" << Describe(holes);
    EXPECT_THAT(_log.Take(Log::Level::Warning), testing::IsEmpty());
}

// Reads what the game writes into a pipe, for as long as it is asked to.
class Listener {
public:
    explicit Listener(const std::filesystem::path& pipe) : _pipe(pipe) {}

    // Opens the pipe, which waits for the game to open its end, and reads this much of the sound.
    Capture Hear(double seconds) {
        const int end = open(_pipe.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<float> samples(2 * static_cast<size_t>(seconds * LoopbackAudioDevice::kRate));
        auto* into = reinterpret_cast<char*>(samples.data());
        for (size_t left = samples.size() * sizeof(float); left > 0;) {
            const ssize_t count = read(end, into, left);
            if (count <= 0) break;
            into += count;
            left -= static_cast<size_t>(count);
        }
        _open = end;
        return Capture(std::move(samples));
    }
    // Unplugs the device: the game's next write finds nobody at the other end.
    void Close() { close(std::exchange(_open, -1)); }
    // Reads on until the game closes its end.
    void Drain() {
        char rest[4096];
        while (read(_open, rest, sizeof rest) > 0) {
        }
        Close();
    }

private:
    std::filesystem::path _pipe;
    int _open = -1;
};

// A device that goes away is noticed at once and said in one line; another one opens, and the tune goes on there.
TEST_F(SpeakersTest, ALostDeviceIsFoundAgainAndTheSoundComesBack) {
    // A pipe with no reader fails a write rather than ending the program, as the device's loss is the point here.
    const auto pipeSignal = std::signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(mkfifo(_heard.c_str(), 0600), 0);
    Listener listener(_heard);
    auto before = std::async(std::launch::async, [&] { return listener.Hear(0.5); });

    std::optional<World> world(std::in_place);
    AudioMixer::ProvideSpeakers();
    auto& tune = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    tune.SetClip(Resources::Load<AudioClip>("Sounds/Music/Menu"));
    tune.SetLoop(true);
    const auto playUntil = [&](std::future<Capture>& heard) {
        while (heard.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) world->Step(0.01f);
        return heard.get();
    };
    EXPECT_GT(playUntil(before).Peak(), 0.05f);

    listener.Close();
    std::vector<std::string> warnings;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30); warnings.empty();) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the loss went unnoticed";
        world->Step(0.01f);
        warnings = _log.Take(Log::Level::Warning);
    }
    EXPECT_THAT(warnings, testing::ElementsAre("The sound device is gone: playing silently until another one opens"));
    auto after = std::async(std::launch::async, [&] { return listener.Hear(0.5); });
    const Capture again = playUntil(after);
    EXPECT_GT(again.Peak(), 0.05f);
    EXPECT_THAT(again.Holes(), testing::IsEmpty());
    EXPECT_THAT(_log.Take(Log::Level::Warning), testing::IsEmpty());

    auto drained = std::async(std::launch::async, [&] { listener.Drain(); });
    world.reset();
    drained.get();
    std::signal(SIGPIPE, pipeSignal);
}

}  // namespace
}  // namespace hayloft
