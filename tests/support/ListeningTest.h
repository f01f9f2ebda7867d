#pragma once

#include <span>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "support/WorldTest.h"

namespace hayloft {

// Left and right samples in turn.
using Samples = std::vector<float>;

// A world whose sound the test can hear.
class ListeningTest : public WorldTest {
protected:
    ListeningTest() { ConnectLoopback(); }

    // Needed again after a Restart.
    void ConnectLoopback();
    // Runs frames, and gives what was mixed meanwhile.
    Samples Hear(float seconds);
    // Puts a steady tone in the place of a clip. It makes a seamless loop when it holds a whole number of waves.
    void AddTone(const std::string& path, int hertz, float seconds);

    static constexpr float kToneHeight = 0.25f;
    // What was sounding when it is muted or stopped ramps down within this time.
    static constexpr float kRampDown = 2 * kFrame;

private:
    LoopbackAudioDevice* _device = nullptr;
};

// -1 dBFS: the mix never reaches it, however many sounds pile up.
constexpr float kLoudest = 0.891f;

float Peak(std::span<const float> samples);
// The root mean square, in decibels below full scale.
float Level(std::span<const float> samples);
// The height of the tone of that pitch within a mix.
float HeightAt(int hertz, std::span<const float> samples);

}  // namespace hayloft
