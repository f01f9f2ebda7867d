/*
 * Lets a test measure the mix: AddTone writes a sine as a WAV clip, Hear runs frames and collects
 * what the loopback device received, and the free functions judge those samples. AddTone and
 * HeightAt share Phase, so a tone is sought at just the pitch it was written with.
 */
#include "support/ListeningTest.h"

#include <complex>
#include <numbers>

#include "platform/audio/AudioMixer.h"

namespace hayloft {
namespace {

constexpr std::uint32_t kRate = LoopbackAudioDevice::kRate;

double Phase(int hertz, size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate;
}

template <class... Numbers>
std::string BytesOf(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

}  // namespace

void ListeningTest::ConnectLoopback() {
    auto device = OpenLoopback();
    // The mixer takes over the device, so this plain pointer is good only as long as that mixer
    // lives.
    _device = device.get();
    World::Provide(std::make_unique<AudioMixer>(std::move(device)));
}

Samples ListeningTest::Hear(float seconds) {
    Samples heard;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        Frames();
        const Samples mixed = _device->Listen(kFrame);
        heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    return heard;
}

void ListeningTest::AddTone(const std::string& path, int hertz, float seconds) {
    std::string data;
    for (long frame = 0; frame < std::lround(seconds * kRate); ++frame) {
        data += BytesOf(static_cast<std::int16_t>(std::sin(Phase(hertz, frame)) * kToneHeight * INT16_MAX));
    }
    // The header of a 16-bit mono WAV file.
    using Short = std::uint16_t;
    const auto size = static_cast<std::uint32_t>(data.size());
    // The first size leaves out the 8 bytes up to its own end: 100 bytes of data give 136.
    AddFile(path + ".wav", "RIFF" + BytesOf(size + 36) + "WAVEfmt " +
                               BytesOf(16u, Short{1}, Short{1}, kRate, kRate * 2, Short{2}, Short{16}) + "data" +
                               BytesOf(size) + data);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Level(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // Ten times the logarithm of the mean square spares the root: a tone of height 0.25 has a mean
    // of 0.03125, about -15 dB. Silence gives minus infinity.
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

float HeightAt(int hertz, std::span<const float> samples) {
    const size_t frames = samples.size() / 2;
    std::complex<double> sum;
    // Reads the left channel only. Over whole waves other pitches cancel out, and the one sought
    // adds half its height per frame, hence the doubling below.
    for (size_t i = 0; i < frames; ++i) sum += static_cast<double>(samples[2 * i]) * std::polar(1.0, Phase(hertz, i));
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frames));
}

}  // namespace hayloft
