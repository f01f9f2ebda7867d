#include "play/Capture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioDevice.h"

namespace hayloft {
namespace {

// Under half of the smallest step of a 16-bit sample: what a sound dies away to is louder.
constexpr float kSilence = 1.0f / 65536;
// Of a clip's beginning, for finding it: long enough to be told from a tune, short enough for its fade-in to count.
constexpr std::int64_t kFramesCompared = LoopbackAudioDevice::kRate / 50;

}  // namespace

Capture Capture::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::vector<float> samples(bytes.size() / (2 * sizeof(float)) * 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Capture(std::move(samples));
}

double Capture::Seconds() const {
    return static_cast<double>(Frames()) / LoopbackAudioDevice::kRate;
}

float Capture::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<Capture::Hole> Capture::Holes() const {
    std::vector<Hole> holes;
    std::int64_t quietFrom = -1;  // None before the first sound.
    for (std::int64_t frame = 0; frame < Frames(); ++frame) {
        const bool isQuiet = std::abs(_samples[2 * frame]) <= kSilence && std::abs(_samples[2 * frame + 1]) <= kSilence;
        if (isQuiet) continue;
        if (quietFrom >= 0 && frame - quietFrom >= kShortestHole) holes.push_back({quietFrom, frame - quietFrom});
        quietFrom = frame + 1;
    }
    return holes;
}

double Capture::SoundedFor(std::int64_t frame) const {
    // Louder than a tune's quietest moments, so that what is found is the sound itself.
    constexpr float kSound = 0.05f;
    const auto from = _samples.begin() + std::clamp<std::int64_t>(2 * frame, 0, std::ssize(_samples));
    const auto sound = std::find_if(from, _samples.end(), [](float sample) { return std::abs(sample) > kSound; });
    return static_cast<double>(_samples.end() - sound) / 2 / LoopbackAudioDevice::kRate;
}

Capture::Start Capture::Find(std::span<const float> clip, std::int64_t from, std::int64_t within) const {
    const std::int64_t compared = std::min(kFramesCompared, std::ssize(clip) / 2);
    const auto mono = [](std::span<const float> samples, std::int64_t frame) {
        return samples[2 * frame] + samples[2 * frame + 1];
    };
    double clipEnergy = 0;
    for (std::int64_t frame = 0; frame < compared; ++frame) clipEnergy += std::pow(mono(clip, frame), 2);

    Start best{.frame = from, .likeness = 0};
    const std::int64_t last = std::min(from + within, Frames() - compared);
    for (std::int64_t start = std::max<std::int64_t>(from, 0); start < last; ++start) {
        double product = 0;
        double energy = 0;
        for (std::int64_t frame = 0; frame < compared; ++frame) {
            const double heard = mono(_samples, start + frame);
            product += heard * mono(clip, frame);
            energy += heard * heard;
        }
        const double likeness = energy > 0 ? product / std::sqrt(energy * clipEnergy) : 0;
        if (likeness > best.likeness) best = {.frame = start, .likeness = likeness};
    }
    return best;
}

}  // namespace hayloft
