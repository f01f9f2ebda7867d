#include "platform/audio/AudioSource.h"

#include <chrono>
#include <thread>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SampleFeed.h"
#include "platform/content/Resources.h"
#include "platform/reflect/Type.h"
#include "play/Capture.h"
#include "support/ListeningTest.h"

namespace hayloft {
namespace {

constexpr int kPitch = 600;

class AudioSourceTest : public ListeningTest {
protected:
    AudioSource& MakeSource(const std::string& path) {
        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetPlayOnCreate(false);
        source.SetClip(Resources::Load<AudioClip>(path));
        return source;
    }

    AudioSource& MakeTone(float seconds) {
        AddTone("Tone", kPitch, seconds);
        return MakeSource("Tone");
    }
};

TEST_F(AudioSourceTest, ASoundInATemplateIsHeardAndListed) {
    AddTone("Tone", kPitch, 1);
    Build(R"({"components": {"AudioSource": {"clip": "Tone", "volume": 0.5}}})");
    EXPECT_NEAR(HeightAt(kPitch, Hear(0.5f)), kToneHeight / 2, 0.005f);
    EXPECT_THAT(World::Get<AudioMixer>().StartedClips(), testing::ElementsAre("Tone"));
}

TEST_F(AudioSourceTest, PlaysEquallyLongWithAndWithoutADeviceAndIsNotRestartedByPlay) {
    for (const char* device : {"loopback", "none"}) {
        AudioSource& source = MakeTone(0.51f);
        source.Play();
        Frames(20);
        source.Play();
        Frames(11);
        EXPECT_TRUE(source.IsPlaying()) << device;
        Frames();
        EXPECT_FALSE(source.IsPlaying()) << device;
        Restart();
    }
}

TEST_F(AudioSourceTest, APauseIsSilentAndKeepsThePlace) {
    AudioSource& source = MakeTone(1);
    source.Play();
    Hear(0.5f);
    source.Pause();
    Hear(kRampDown);
    EXPECT_EQ(Peak(Hear(2)), 0);
    source.Play();
    EXPECT_NEAR(HeightAt(kPitch, Hear(0.5f)), kToneHeight, 0.01f);
    Hear(0.05f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Hear(0.2f)), 0);
    EXPECT_EQ(World::Get<AudioMixer>().StartedClips().size(), 1u);
}

TEST_F(AudioSourceTest, ALoopHasNoSeamAndEndsWithoutAClick) {
    AudioSource& source = MakeTone(0.11f);
    source.SetLoop(true);
    source.Play();
    Samples heard = Hear(4);
    EXPECT_NEAR(HeightAt(kPitch, heard), kToneHeight, 0.005f);

    source.Object().Destroy();
    std::ranges::copy(Hear(kRampDown), std::back_inserter(heard));
    float steepest = 0;
    for (size_t i = 2; i < heard.size(); ++i) steepest = std::max(steepest, std::abs(heard[i] - heard[i - 2]));
    EXPECT_LT(steepest, kToneHeight / 10);
    EXPECT_EQ(Peak(Hear(0.5f)), 0);
}

TEST_F(AudioSourceTest, OnlyTheLastVolumeOfAFrameIsMixed) {
    AudioSource& source = MakeTone(1);
    source.Play();
    source.SetVolume(0);
    EXPECT_EQ(Peak(Hear(0.5f)), 0);
}

// The mix has some 250 voices. Sounds past them are dropped, and those that found one are heard whole.
TEST_F(AudioSourceTest, SoundsBeyondTheVoicesOfTheMixAreDroppedAndTheRestPlay) {
    constexpr int kMoreThanTheVoices = 400;
    AddTone("Tone", kPitch, 0.5f);
    std::vector<AudioSource*> sources;
    for (int sound = 0; sound < kMoreThanTheVoices; ++sound) {
        sources.push_back(&MakeSource("Tone"));
        sources.back()->SetVolume(1.0f / 1000);
    }
    for (AudioSource* source : sources) source->Play();
    const Samples heard = Hear(0.4f);
    const float height = HeightAt(kPitch, heard);
    EXPECT_GT(height, 100 * kToneHeight / 1000);
    EXPECT_LT(height, 300 * kToneHeight / 1000);
    Hear(0.3f);
    // The voices come back once the sounds are over.
    MakeSource("Tone").Play();
    EXPECT_NEAR(HeightAt(kPitch, Hear(0.3f)), kToneHeight, 0.01f);
}

TEST_F(AudioSourceTest, AMissingOrDamagedClipIsNone) {
    AddFile("Damaged.wav", "RIFF and nothing that makes sense");
    AddFile("Empty.ogg", "");
    for (const char* path : {"Missing", "Damaged", "Empty"}) EXPECT_FALSE(Resources::Load<AudioClip>(path)) << path;
}

// A frame never decodes: an effect is samples from the start, and the stretches of a tune that a frame takes are the
// ones that a worker decoded meanwhile.
TEST_F(AudioSourceTest, EffectsArePlainSamplesAndATuneIsDecodedAheadAsWhenWaitedFor) {
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Effects/Common_puzzle_tap")->IsStreamed());
    const Asset<AudioClip> tune = Resources::Load<AudioClip>("Sounds/Music/Menu");
    ASSERT_TRUE(tune->IsStreamed());
    const auto waited = SampleFeed::Of(tune, tune->Length() - 0.5, true, true);
    const auto ahead = SampleFeed::Of(tune, tune->Length() - 0.5, true, false);
    // Across the end of the tune and back into its beginning.
    for (int stretch = 0; stretch < 6; ++stretch) {
        const std::span<const std::int16_t> expected = waited->Next();
        const std::vector<std::int16_t> wanted(expected.begin(), expected.end());
        // However long a loaded machine keeps the worker waiting. One that never delivers meets the test's time limit.
        std::span<const std::int16_t> got = ahead->Next();
        while (got.empty()) {
            std::this_thread::yield();
            got = ahead->Next();
        }
        ASSERT_EQ(wanted.size(), SampleFeed::kFramesPerStretch * 2);
        EXPECT_TRUE(std::ranges::equal(got, wanted)) << "stretch " << stretch;
    }
}

TEST_F(AudioSourceTest, ClipsLoadedAsideAreKeptSoThatPlayingOneReadsNoFile) {
    AddTone("Aside/Low", kPitch, 0.2f);
    AddTone("Elsewhere/High", 2 * kPitch, 0.2f);
    AudioClip::LoadFoldersAside(Resources::Common(), {"Aside", "Elsewhere"});
    EXPECT_TRUE(Resources::Load<AudioClip>("Aside/Low"));
    std::filesystem::remove(TestFolder() / "files/Elsewhere/High.wav");
    ASSERT_TRUE(Resources::Load<AudioClip>("Elsewhere/High"));
    MakeSource("Elsewhere/High").Play();
    EXPECT_GT(HeightAt(2 * kPitch, Hear(0.1f)), kToneHeight / 2);
}

// In a process of its own, as the output's driver is chosen once.
TEST(AudioDeviceTest, NoDeviceIsAWarningAndSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDrivers = [] {
        setenv("SDL_AUDIODRIVER", "none", 1);
        World world;
        AudioMixer::ProvideSpeakers();
        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(Resources::Load<AudioClip>("Sounds/Music/Menu"));
        world.Step(0.1f);
        return source.IsPlaying();
    };
    EXPECT_EXIT(std::exit(playWithoutDrivers() ? 0 : 1), testing::ExitedWithCode(0), "warning: No sound device");
}

// What the speakers play goes through the limiter too. SDL writes it to a file here, at the pace it would play.
TEST(AudioDeviceTest, TheSpeakersPlayALimitedMix) {
    // Thirty slaps at once are loud, if not too loud.
    static constexpr float kHeard = 0.7f;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto slapIntoAFile = [] {
        const std::filesystem::path heard = TestFolder() / "heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        {
            World world;
            AudioMixer::ProvideSpeakers();
            for (int slap = 0; slap < 30; ++slap) {
                auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
                source.SetClip(Resources::Load<AudioClip>("Sounds/Effects/Common_puzzle_tap"));
            }
            world.Step(0);
            // The sound lasts less than half a second; a loaded machine may be slow to write it.
            constexpr double kHalfASecond = 0.5;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (Capture soFar = Capture::Read(heard); (soFar.Seconds() < kHalfASecond || soFar.Peak() < kHeard) &&
                                                       std::chrono::steady_clock::now() < deadline;
                 soFar = Capture::Read(heard)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        const Capture capture = Capture::Read(heard);
        std::fprintf(stderr, "peak %.3f over %.2f s\n", capture.Peak(), capture.Seconds());
        return capture.Peak() > kHeard && capture.Peak() < kLoudest;
    };
    EXPECT_EXIT(std::exit(slapIntoAFile() ? 0 : 1), testing::ExitedWithCode(0), "peak");
}

}  // namespace
}  // namespace hayloft
