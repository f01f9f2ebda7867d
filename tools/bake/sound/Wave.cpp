/*
 * Measures and reshapes interleaved float samples in place. Lengths in seconds pass through
 * SamplesIn, which yields whole frames, so that the channels stay aligned. Levels are in decibels
 * relative to an amplitude of 1, and silence measures as minus infinity.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace hayloft {
namespace {

float ToFactor(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

// Multiplies by 10, not 20, because energy is already squared: a steady 0.5 has a mean energy of
// 0.25, about -6 dB. The count must not be zero.
double ToLevel(double energy, size_t count) {
    return 10.0 * std::log10(energy / static_cast<double>(count));
}

double Square(double value) {
    return value * value;
}

}  // namespace

size_t Wave::SamplesIn(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * kRate)) * channels;
}

double Wave::Seconds() const {
    return static_cast<double>(samples.size()) / channels / kRate;
}

double Wave::Level() const {
    double energy = 0.0;
    for (float sample : samples) energy += Square(sample);
    return ToLevel(energy, samples.size());
}

// The level of the loudest tenth of a second, from a running sum that adds the newest sample and
// drops the one leaving the window. A shorter sound is still divided by the full window, so 0.05 s
// measures about 3 dB below its Level.
double Wave::Loudness() const {
    const size_t window = SamplesIn(0.1);
    double energy = 0.0;
    double most = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += Square(samples[i]) - (i >= window ? Square(samples[i - window]) : 0.0);
        most = std::max(most, energy);
    }
    return ToLevel(most, window);
}

void Wave::Amplify(double decibels) {
    const float factor = ToFactor(decibels);
    for (float& sample : samples) sample *= factor;
}

void Wave::Mix(const Wave& other, double start) {
    const size_t offset = SamplesIn(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Wave::Trim() {
    // Both are relative to the loudness. The onset is the stricter, so that a tap is answered at once.
    constexpr double kOnset = -14.0;
    constexpr double kTail = -38.0;
    constexpr double kLeadSeconds = 0.004;

    const double loudness = Loudness();
    const auto above = [loudness](double level) {
        return [threshold = ToFactor(loudness + level)](float sample) { return std::abs(sample) > threshold; };
    };
    const size_t onset = std::find_if(samples.begin(), samples.end(), above(kOnset)) - samples.begin();
    const size_t end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), above(kTail));
    // In silence no sample exceeds the threshold of zero, so the onset is at the end and the wave
    // becomes empty.
    if (onset >= end) return samples.clear();

    // The minimum keeps the unsigned subtraction from wrapping when the sound starts at once.
    const size_t begin = onset - std::min(onset, SamplesIn(kLeadSeconds));
    // The tail goes first, since both positions count from the old beginning. Both are rounded
    // down to whole frames.
    samples.resize(end - end % channels);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(begin - begin % channels));
}

void Wave::Cut(double seconds) {
    // The minimum keeps a short wave from being padded with silence.
    samples.resize(std::min(samples.size(), SamplesIn(seconds)));
}

// The ramps are smooth curves, with 0.25 of the way giving about 0.16. A length of zero means no
// fade.
void Wave::Fade(double inSeconds, double outSeconds) {
    const auto ramp = [](size_t position, size_t length) {
        const float k = position < length ? static_cast<float>(position) / static_cast<float>(length) : 1.0f;
        return k * k * (3.0f - 2.0f * k);
    };
    const size_t in = SamplesIn(inSeconds);
    const size_t out = SamplesIn(outSeconds);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= ramp(i, in) * ramp(samples.size() - 1 - i, out);
}

// What rings on past the period is added to the start, as it would sound when the loop repeats:
// with a period of 100 samples, sample 230 lands on 30. A shorter wave is padded with silence.
void Wave::Fold(double seconds) {
    const size_t period = SamplesIn(seconds);
    for (size_t i = period; period > 0 && i < samples.size(); ++i) samples[i % period] += samples[i];
    samples.resize(period);
}

void Wave::Limit(double ceiling) {
    constexpr double kRampSeconds = 0.01;
    const float most = ToFactor(ceiling);
    const float slope = 1.0f / static_cast<float>(SamplesIn(kRampSeconds));

    std::vector<float> gains(samples.size());
    float gain = 1.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Drops at once to the gain that a peak needs, then recovers by one slope step a sample. A
        // sample under the ceiling asks for a gain of 1.
        gains[i] = gain = std::min(gain + slope, most / std::max(most, std::abs(samples[i])));
    }
    for (size_t i = samples.size(); i-- > 0;) {
        // Going backwards makes the gain sink gradually ahead of a peak. It never exceeds the
        // first pass's gain, so the ceiling holds; halving the gain takes 0.005 s.
        gain = std::min(gain + slope, gains[i]);
        samples[i] *= gain;
    }
}

}  // namespace hayloft
