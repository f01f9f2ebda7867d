#pragma once

#include <cstddef>
#include <vector>

namespace hayloft {

// A sound in memory, and the few edits that the baker makes itself. Levels are in decibels below full scale.
struct Wave {
    static constexpr int kRate = 44100;

    size_t channels = 1;
    std::vector<float> samples;  // Interleaved.

    double Seconds() const;
    // The root mean square of the whole sound.
    double Level() const;
    // The level of its loudest tenth of a second, which is nearer to how loud a short sound seems.
    double Loudness() const;

    void Amplify(double decibels);
    void Mix(const Wave& other, double start);
    // Drops the quiet before the sound and after it.
    void Trim();
    // Ends the sound after `seconds` at the latest.
    void Cut(double seconds);
    void Fade(double inSeconds, double outSeconds);
    // Makes a seamless loop: whatever rings on after `seconds` is heard over the beginning.
    void Fold(double seconds);
    // Turns the sound down smoothly around every peak that exceeds `ceiling`.
    void Limit(double ceiling);

private:
    size_t SamplesIn(double seconds) const;
};

}  // namespace hayloft
