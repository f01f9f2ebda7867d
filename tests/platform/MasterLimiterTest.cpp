/*
 * Feeds made-up tones through a fresh limiter and measures what comes out. Samples are interleaved
 * stereo, so times turn into indices by way of frames and a factor of two. The tests then compare
 * samples directly, or measure how strong one frequency is in a stretch where the gain has
 * settled.
 */
#include "platform/audio/MasterLimiter.h"

#include <numbers>

#include "support/ListeningTest.h"

namespace hayloft {
namespace {

constexpr int kRate = LoopbackAudioDevice::kRate;

// A tone in both ears, and from `burstFrom` to `burstTo` seconds another of twice full scale.
Samples Tone(int hertz, float height, float seconds, float burstFrom = 0, float burstTo = 0) {
    Samples samples;
    for (long frame = 0; frame < std::lround(seconds * kRate); ++frame) {
        const double time = static_cast<double>(frame) / kRate;
        const double wave = std::sin(2 * std::numbers::pi * hertz * time);
        const double burst = time >= burstFrom && time < burstTo ? 2 * std::sin(2 * std::numbers::pi * 700 * time) : 0;
        // Appends the same value twice, left then right. The sum may go far beyond full scale,
        // which is what the limiter is given to tame.
        samples.insert(samples.end(), 2, static_cast<float>(height * wave + burst));
    }
    return samples;
}

// Takes the samples by value because Process works in place; the caller's tone stays as it was for
// comparison.
Samples Limited(Samples samples) {
    MasterLimiter limiter(kRate);
    limiter.Process(samples);
    return samples;
}

std::span<const float> Seconds(const Samples& samples, float from, float to) {
    // Truncates to whole frames before doubling, so a cut starts on a left sample.
    return std::span(samples).subspan(2 * static_cast<size_t>(from * kRate),
                                      2 * static_cast<size_t>((to - from) * kRate));
}

TEST(MasterLimiterTest, WhatFitsUnderTheCeilingPassesUntouchedOnlyLater) {
    const Samples tone = Tone(440, 0.7f, 1);
    const Samples limited = Limited(tone);
    const auto sounding = [](const Samples& samples) {
        return std::ranges::find_if(samples, [](float sample) { return sample != 0; }) - samples.begin();
    };
    // A sine starts at zero, so the tone's own first sounding index is subtracted; what remains is
    // the limiter's delay, counted in samples of both ears.
    const auto delay = static_cast<size_t>(sounding(limited) - sounding(tone));
    // Two samples a frame over 1/200 second: the delay must stay under 5 ms.
    EXPECT_LT(delay, 2 * kRate / 200);
    EXPECT_TRUE(std::ranges::equal(std::span(limited).subspan(delay), std::span(tone).first(tone.size() - delay)));
}

TEST(MasterLimiterTest, ALowToneTooLoudIsTurnedDownWithoutBeingBent) {
    const Samples limited = Limited(Tone(60, 2, 1));
    EXPECT_LT(Peak(limited), kLoudest);
    const std::span<const float> steady = Seconds(limited, 0.5f, 1);
    EXPECT_GT(HeightAt(60, steady), 0.8f);
    // Clipping a 60 Hz sine would add multiples of 60. These must stay below a hundredth of the
    // tone itself.
    for (const int harmonic : {120, 180, 300}) EXPECT_LT(HeightAt(harmonic, steady), HeightAt(60, steady) / 100);
}

TEST(MasterLimiterTest, ATuneUnderABurstComesBackSoonAfterIt) {
    const Samples limited = Limited(Tone(300, 0.3f, 1.5f, 0.5f, 0.8f));
    EXPECT_LT(Peak(limited), kLoudest);
    // Down steadily, and by no more than the burst needs to stay under the ceiling.
    const float during = HeightAt(300, Seconds(limited, 0.6f, 0.8f)) / 0.3f;
    // Tone and burst can add up to 0.3 + 2 = 2.3, so a gain below kLoudest / 2.3 keeps the peak
    // under the ceiling. The lower bound, 0.8 / 2.3 or about 0.35, catches a gain turned down too
    // far.
    EXPECT_THAT(during, testing::AllOf(testing::Gt(0.8f / 2.3f), testing::Lt(kLoudest / 2.3f)));
    EXPECT_NEAR(HeightAt(300, Seconds(limited, 1.0f, 1.5f)), 0.3f, 0.003f);
}

}  // namespace
}  // namespace hayloft
