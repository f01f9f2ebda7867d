/*
 * Bakes sounds from one-line recipes and checks the messages for faulty ones, the bytes of
 * repeated bakes and the sample rate that is chosen. The recipes run through the real sox and a
 * sound font, both of which must be installed. Only the loop test works on samples directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>

#include "bake/sound/Clip.h"
#include "bake/sound/Wave.h"
#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

std::string Bake(const std::string& recipes) {
    std::istringstream text("let font /usr/share/sounds/sf2/FluidR3_GS.sf2\n" + recipes);
    return BakeClip(ReadRecipes(text, "recipes.txt").at(0));
}

TEST(SoundBakerTest, AFaultyRecipeFailsAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"Moo 1 = $cow", "recipes.txt:2: unknown abbreviation $cow"},
        {"Moo long = synth 1 sine 300", "recipes.txt:2: \"long\" is not a number"},
        {"Moo 1 = hum 300", "unknown source \"hum\""},
        {"Moo 1 = synth 1 sine 300 +", "expected a source"},
        {"Moo 1 = notes missing.sf2 0 0 c", "there is no file"},
        {"Moo 1 = synth 1 sine 300\nMoo 1 = synth 1 sine 400", "recipes.txt:3: a second recipe for Moo"},
        {"Moo 1 = synth 1 sine 300 lowpass much", "sox failed"},
        {"Moo 1 = synth 1 sine 300 vol 0", "a layer is silent"},
        {"Moo 1 = notes $font 1 123 \"c ?\"", "a fault in the notes"},
        {"[Music]\nTune loop 30 = synth 1 sine 300", "correct its length"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Bake(fault.first); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(fault.second)));
    }
}

TEST(SoundBakerTest, NoiseAndNotesBakeToTheSameBytesEveryTime) {
    for (const std::string section : {"[Effects]", "[Music]"}) {
        const std::string recipe = section + "\nBark 0.5 = synth 0.2 pinknoise + @0.1 notes $font 1 123 C2";
        // A plain comparison keeps two whole binary files out of the failure message.
        EXPECT_TRUE(Bake(recipe) == Bake(recipe)) << section;
    }
}

TEST(SoundBakerTest, AnEffectIsStoredAtTheLowestRateThatKeepsAllOfItsSound) {
    // A rate holds tones up to half of itself. 440 fits under 11025, 12000 does not but fits under
    // 16000, and white noise fills the whole range and needs the highest.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"Hum 0.5 = synth 0.3 sine 440", 22050},
        {"Whistle 0.5 = synth 0.3 sine 12000", 32000},
        {"Hiss 0.5 = synth 0.3 whitenoise", 44100},
    };
    for (const auto& [recipe, rate] : cases) {
        const std::string wav = Bake(recipe);
        // A WAV file's header gives the rate after its format's first eight bytes.
        ASSERT_EQ(wav.substr(12, 4), "fmt ");
        std::uint32_t stored = 0;
        std::memcpy(&stored, wav.data() + 24, sizeof stored);
        EXPECT_EQ(stored, rate) << recipe;
    }
}

TEST(SoundBakerTest, WhatRingsPastALoopIsHeardOverItsBeginning) {
    Wave wave{.samples = {1, 2, 3, 10, 20}};
    // The loop is three samples long, so the 10 and 20 past its end are added to the 1 and 2 at
    // its start, and the 3 stays.
    wave.Fold(3.0 / Wave::kRate);
    EXPECT_THAT(wave.samples, testing::ElementsAre(11, 22, 3));
}

}  // namespace
}  // namespace hayloft
