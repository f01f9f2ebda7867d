#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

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
    SpeakersTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _heard.c_str(), 1);
    }
    ~SpeakersTest() override {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
        std::signal(SIGPIPE, _pipeSignal);
    }

    const std::filesystem::path _heard = TestFolder() / "heard.raw";
    // A pipe with no reader fails a write rather than ending the program, as the game has it.
    const decltype(SIG_IGN) _pipeSignal = std::signal(SIGPIPE, SIG_IGN);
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

// Stands at the reading end of a pipe that the game writes its sound into, and reads all that comes on a thread of its
// own while it is plugged in. Unplugged, the game's next write finds nobody at the other end.
class Listener {
public:
    explicit Listener(std::filesystem::path pipe)
        : _pipe(std::move(pipe)), _reader([this](const std::stop_token& stop) { Listen(stop); }) {}

    void Plug() { Set(true); }
    // Returns once its end is closed.
    void Unplug() { Set(false); }
    // What it heard since it last forgot.
    Capture Heard() const {
        const std::scoped_lock lock(_lock);
        std::vector<float> samples(_bytes.size() / (2 * sizeof(float)) * 2);
        if (!samples.empty()) std::memcpy(samples.data(), _bytes.data(), samples.size() * sizeof(float));
        return Capture(std::move(samples));
    }
    void Forget() {
        const std::scoped_lock lock(_lock);
        _bytes.clear();
    }

private:
    void Set(bool isPlugged) {
        std::unique_lock lock(_lock);
        _isPlugged = isPlugged;
        _changed.wait(lock, [&] { return _isOpen == isPlugged; });
    }

    void Listen(const std::stop_token& stop) {
        constexpr auto kGlance = std::chrono::milliseconds(5);
        int end = -1;
        while (!stop.stop_requested()) {
            std::unique_lock lock(_lock);
            if (_isPlugged && end < 0) end = open(_pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (!_isPlugged && end >= 0) close(std::exchange(end, -1));
            _isOpen = end >= 0;
            _changed.notify_all();
            lock.unlock();
            char chunk[1 << 16];
            pollfd waiting{.fd = end, .events = POLLIN};
            const ssize_t count =
                end >= 0 && poll(&waiting, 1, kGlance.count()) > 0 ? read(end, chunk, sizeof chunk) : 0;
            if (count > 0) {
                lock.lock();
                _bytes.append(chunk, static_cast<size_t>(count));
            } else {
                // Nobody writes yet, or the pipe is closed.
                std::this_thread::sleep_for(kGlance);
            }
        }
        if (end >= 0) close(end);
    }

    std::filesystem::path _pipe;
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::string _bytes;
    bool _isPlugged = true;
    bool _isOpen = false;
    // Last, so that it has stopped before the rest goes.
    std::jthread _reader;
};

// A device that goes away is noticed at once and said in one line, and another is opened: at once, and then once a
// second while none opens. The tune goes on there.
TEST_F(SpeakersTest, ALostDeviceIsFoundAgainAndTheSoundComesBack) {
    constexpr double kHeard = 0.5;
    const std::string kGone = "The sound device is gone: playing silently until another one opens";
    ASSERT_EQ(mkfifo(_heard.c_str(), 0600), 0);
    Listener listener(_heard);
    std::optional<World> world(std::in_place);
    // A failing test must not leave the speakers waiting for a listener while the world ends.
    const struct Replug {
        Listener& listener;
        ~Replug() { listener.Plug(); }
    } replug{listener};
    AudioMixer::ProvideSpeakers();
    auto& tune = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    tune.SetClip(Resources::Load<AudioClip>("Sounds/Music/Menu"));
    tune.SetLoop(true);
    const auto playUntil = [&](const std::function<bool()>& holds) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30); !holds();) {
            if (std::chrono::steady_clock::now() > end) return false;
            world->Step(0.01f);
        }
        return true;
    };
    std::vector<std::string> warnings;
    const auto warned = [&] {
        for (std::string& line : _log.Take(Log::Level::Warning)) warnings.push_back(std::move(line));
        return !warnings.empty();
    };
    ASSERT_TRUE(playUntil([&] { return listener.Heard().SoundedFor() >= kHeard; }));

    // Unplugged, and then in its place something that cannot be written to.
    listener.Unplug();
    std::filesystem::remove(_heard);
    std::filesystem::create_directory(_heard);
    ASSERT_TRUE(playUntil(warned)) << "the loss went unnoticed";
    const auto stillSilent = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    playUntil([&] { return std::chrono::steady_clock::now() > stillSilent; });
    EXPECT_THAT(warnings, testing::ElementsAre(kGone));

    std::filesystem::remove(_heard);
    ASSERT_EQ(mkfifo(_heard.c_str(), 0600), 0);
    listener.Forget();
    listener.Plug();
    ASSERT_TRUE(playUntil([&] { return listener.Heard().SoundedFor() >= kHeard; })) << "the sound did not come back";
    const Capture again = listener.Heard();
    EXPECT_THAT(again.Holes(), testing::IsEmpty());
    warned();
    EXPECT_THAT(warnings, testing::ElementsAre(kGone));
}

}  // namespace
}  // namespace hayloft
