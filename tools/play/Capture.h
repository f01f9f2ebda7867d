#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace hayloft {

// What a sound device received, as SDL's disk output writes it: floats, left and right in turn, at the mix's rate.
class Capture {
public:
    // A gap in the sound: this many frames of silence or more, with sound on both sides.
    static constexpr std::int64_t kShortestHole = 32;

    struct Hole {
        std::int64_t frame;
        std::int64_t frames;
    };

    // What the file holds so far; it may still be growing.
    static Capture Read(const std::filesystem::path& file);
    explicit Capture(std::vector<float> samples) : _samples(std::move(samples)) {}

    std::span<const float> Samples() const { return _samples; }
    std::int64_t Frames() const { return std::ssize(_samples) / 2; }
    double Seconds() const;
    // The loudest sample, where full scale is 1.
    float Peak() const;
    std::vector<Hole> Holes() const;
    // How long the capture goes on after its first sound at or after `frame`.
    double SoundedFor(std::int64_t frame = 0) const;
    // Where a clip starts within the capture.
    struct Start {
        std::int64_t frame;
        // From 0 to 1: how closely what is heard there follows the clip's beginning, over the other sounds with it.
        double likeness;
    };

    // Where `clip`, a sound of the same rate with left and right in turn, starts within the capture, at or after
    // `from`: where the capture resembles the clip's beginning most.
    Start Find(std::span<const float> clip, std::int64_t from, std::int64_t within) const;

private:
    std::vector<float> _samples;
};

}  // namespace hayloft
