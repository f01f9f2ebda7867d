// The baked sounds, as the game's own mixer plays them.
#include <set>

#include "audio/AudioClipCollector.h"
#include "audio/SoundDefines.h"
#include "platform/content/Resources.h"
#include "platform/reflect/Type.h"
#include "support/ListeningTest.h"

namespace hayloft {
namespace {

using AudioContentTest = ListeningTest;
using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;

// As an amplitude: 10 to the power of -3/20 is about 0.708.
constexpr float kMinus3Decibels = 0.708f;
// Two channels lie interleaved in what is heard, so a second takes twice the device's rate.
constexpr float kSamplesPerSecond = 2 * LoopbackAudioDevice::kRate;

// Every path that the game draws for any effect.
std::set<std::string> EffectPaths() {
    std::set<std::string> paths;
    for (const SOUND_TYPE type : EnumValues<SOUND_TYPE>()) {
        if (type == SOUND_TYPE::NONE || type == SOUND_TYPE::ALL) continue;
        // A path is drawn at random among an effect's variants, so it takes many draws to see them
        // all. With three equally likely ones, the chance that 100 draws miss one is below 1e-16.
        for (int draw = 0; draw < 100; ++draw) {
            paths.insert(AudioClipCollector::GetPath(AUDIO_TYPE::sound, type, MUSIC_TYPE::NONE, VOICE_TYPE::NONE));
        }
    }
    return paths;
}

// A new object at each call, so sounds started through different speakers can overlap.
AudioSource& Speaker() {
    return SceneObject::Create("Speaker").AddComponent<AudioSource>();
}

AudioSource& Play(const std::string& path) {
    AudioSource& source = Speaker();
    source.SetClip(Resources::Load<AudioClip>(path));
    source.Play();
    return source;
}

// The level that a clip has in itself, before anything mixes it.
float OwnLevel(const AudioClip& clip) {
    std::vector<float> samples;
    // Brings 16-bit samples into the range from -1 to just under 1: 16384 becomes 0.5.
    for (const std::int16_t sample : clip.Samples()) samples.push_back(static_cast<float>(sample) / 32768);
    return Level(samples);
}

// The effects with the highest peaks, loudest first.
std::vector<std::string> LoudestEffects(size_t count) {
    std::vector<std::pair<float, std::string>> peaks;
    for (const std::string& path : EffectPaths()) {
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(path);
        // The projection is used just for comparing; what comes back is the sample with its sign,
        // so the absolute value is taken again below. It is worked out as an int, so -32768 does
        // not overflow. A clip must have at least one sample.
        const auto peak = std::ranges::max(clip->Samples(), {}, [](std::int16_t sample) { return std::abs(sample); });
        peaks.emplace_back(static_cast<float>(std::abs(peak)), path);
    }
    // Pairs compare by peak first, and equal peaks by path, which keeps the order the same from
    // run to run.
    std::ranges::sort(peaks, std::greater());
    std::vector<std::string> loudest;
    // Needs at least `count` effects, as nothing bounds the index.
    for (size_t i = 0; i < count; ++i) loudest.push_back(peaks[i].second);
    return loudest;
}

TEST_F(AudioContentTest, EveryEffectHasAllItsClipsAndNoClipIsUnused) {
    std::set<std::string> baked;
    for (const std::filesystem::path file : Resources::Common().List("Sounds/Effects")) {
        baked.insert("Sounds/Effects/" + file.stem().string());
    }
    // Comparing whole sets finds both faults: an effect whose clip was not baked, and a baked clip
    // that no effect draws.
    EXPECT_THAT(baked, testing::ContainerEq(EffectPaths()));
}

TEST_F(AudioContentTest, EffectsAreEvenPromptAndShort) {
    AudioSource& source = Speaker();
    for (const std::string& path : EffectPaths()) {
        SCOPED_TRACE(path);
        source.SetClip(Resources::Load<AudioClip>(path));
        ASSERT_TRUE(source.Clip());
        const auto length = static_cast<float>(source.Clip()->Length());
        // Sounds whose path ends in "finish" may take up to 4 seconds, the others up to 2.
        EXPECT_LT(length, path.ends_with("finish") ? 4 : 2);

        source.Play();
        // The extra tenth of a second lets the clip play out before the next one is set.
        const Samples heard = Hear(length + 0.1f);
        // Measured over the clip's own length, as the silence after it would pull the level down.
        const float level = Level(std::span(heard).first(length * kSamplesPerSecond));
        EXPECT_NEAR(level, -21, 1.5f);
        // Nothing on the way to the speakers makes a sound on its own quieter.
        EXPECT_NEAR(level, OwnLevel(*source.Clip()), 0.2f);
        EXPECT_LT(Peak(heard), kMinus3Decibels);
        // Being prompt means that the first 20 ms already reach a twentieth of the peak: for a
        // peak of 0.6, more than 0.03. A clip with silence baked in at its front fails here.
        EXPECT_GT(Peak(std::span(heard).first(0.02f * kSamplesPerSecond)), Peak(heard) / 20);
    }
}

// Ten fingers slapping the loudest sounds at once, over the tune, are loud and still leave a decibel of room.
TEST_F(AudioContentTest, APileOfSoundsStaysADecibelUnderFullScale) {
    const std::vector<std::string> loudest = LoudestEffects(10);
    // An egg put down while a chick hatches, with its shell and its peep, as the girl is tapped.
    const std::vector<std::string> chickens = {"Sounds/Effects/Animals_girl_tap", "Sounds/Effects/Common_egg_2",
                                               "Sounds/Effects/Common_egg_3", "Sounds/Effects/Animals_chik_tap_1"};
    struct Pile {
        const char* what;
        std::vector<std::string> paths;
        int slaps;  // Each a tenth of a second after the last.
    };
    // Ten copies of one clip started together line up sample for sample, so their peaks add up
    // fully. The last pile starts ten sounds in each of 20 slaps, 200 in two seconds.
    for (const Pile& pile : {Pile{"the girl, an egg and a hatch", chickens, 1},
                             Pile{"ten fingers on the loudest", std::vector(10, loudest[0]), 1},
                             Pile{"one finger on each of the ten loudest", loudest, 1},
                             Pile{"ten fingers drumming on the ten loudest", loudest, 20}}) {
        SCOPED_TRACE(pile.what);
        // Starts over for each pile, so that none is heard on top of the one before.
        Restart();
        ConnectLoopback();
        AudioSource& tune = Play("Sounds/Music/Puzzle");
        tune.SetLoop(true);
        // Lets the tune get going first; this half second is not part of what is measured.
        Hear(0.5f);
        Samples heard;
        // Lower than the level of any clip that can be heard, so the first one replaces it.
        float loudestAlone = -100;
        for (int slap = 0; slap < pile.slaps; ++slap) {
            for (const std::string& path : pile.paths) {
                const AudioSource& source = Play(path);
                loudestAlone = std::max(loudestAlone, OwnLevel(*source.Clip()));
            }
            std::ranges::copy(Hear(0.1f), std::back_inserter(heard));
        }
        // Adds the second after the last slap. A pile of one slap thus has 1.1 s, enough for the
        // 0.3 s measured below.
        std::ranges::copy(Hear(1), std::back_inserter(heard));
        EXPECT_LT(Peak(heard), kLoudest);
        // The pile must also be louder than its loudest clip alone. Otherwise a mixer that simply
        // turned everything down would pass the check on the peak.
        EXPECT_GT(Level(std::span(heard).first(0.3f * kSamplesPerSecond)), loudestAlone);
    }
}

TEST_F(AudioContentTest, TunesLieUnderTheEffectsAndRepeatExactly) {
    AudioSource& source = Speaker();
    source.SetLoop(true);
    for (const MUSIC_TYPE type : {MUSIC_TYPE::Menu, MUSIC_TYPE::Puzzle, MUSIC_TYPE::Game}) {
        SCOPED_TRACE(EnumName(type));
        source.SetClip(AudioClipCollector::Instance().GetAudioClip(type));
        ASSERT_TRUE(source.Clip());
        const double length = source.Clip()->Length();
        // Between 30 and 60 seconds.
        EXPECT_NEAR(length, 45, 15);

        source.Play();
        // Two seconds more than the tune lasts, to hear it begin again.
        const Samples heard = Hear(static_cast<float>(length) + 2);
        // At most -28, while effects are held to at least -22.5, so a tune lies 5.5 decibels or
        // more under them.
        EXPECT_NEAR(Level(heard), -29, 1);
        EXPECT_LT(Peak(heard), kMinus3Decibels);

        // Rounded to whole frames before doubling, so the period is even and left is compared with
        // left.
        const size_t period = 2 * std::lround(length * LoopbackAudioDevice::kRate);
        Samples difference;
        // Compares what is heard from 0.5 s on with the same place one round later, up to the end
        // of the recording: about 1.5 s of the tune.
        for (size_t i = kSamplesPerSecond / 2; i + period < heard.size(); ++i) {
            difference.push_back(heard[i + period] - heard[i]);
        }
        // A gap or a shift at the seam would leave far larger differences.
        EXPECT_LT(Peak(difference), 1e-3f);
    }
}

TEST_F(AudioContentTest, ACollectedEffectKeepsItsVariantAndAnUncollectedOneVaries) {
    AudioClipCollector& collector = AudioClipCollector::Instance();
    const auto variantsHeard = [&] {
        std::set<std::string> paths;
        // If the three variants are equally likely, 40 draws miss one of them less than once in a
        // million runs.
        for (int i = 0; i < 40; ++i) paths.insert(collector.GetAudioClip(SOUND_TYPE::Common_egg)->Path());
        return paths.size();
    };
    EXPECT_EQ(variantsHeard(), 3u);
    // Without collecting, nothing is kept, which is why the draws go on varying.
    EXPECT_TRUE(collector.list_AudioClipStruct.empty());
    collector.isCollectLoadingSound = true;
    // The first draw from here on is kept and answers the other 39.
    EXPECT_EQ(variantsHeard(), 1u);
    EXPECT_EQ(collector.list_AudioClipStruct.size(), 1u);
}

TEST_F(AudioContentTest, LoadingAllKeepsEveryEffectThatHasAClip) {
    Build(R"({"components": {"AudioClipCollector": {"isLoadSoundFromAwake": true}}})");
    // Counts effects, not variants: one with three clips has a single entry. Adding or removing an
    // effect changes this number.
    EXPECT_EQ(AudioClipCollector::Instance().list_AudioClipStruct.size(), 102u);
    // Loading asks for these two values as well. They have no clip, so they are reported and left
    // out of the list.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Not found = Sounds/Effects/NONE", "Not found = Sounds/Effects/ALL"));
}

}  // namespace
}  // namespace hayloft
