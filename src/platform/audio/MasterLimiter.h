#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace hayloft {

// Keeps the whole mix under a ceiling, however many sounds pile up, and leaves alone any stretch that fits under it.
//
// Every effect peaks under -3 dBFS on its own, so only a pile of them is ever turned down, and a sound alone keeps all
// of its loudness. The gain is worked out from the samples a few milliseconds ahead, so it is already down when a
// peak arrives and nothing is clipped: it falls along a straight line over the look-ahead, is held for longer than
// half a wave of the lowest sounds, so that it never bends a wave, and then comes back smoothly.
class MasterLimiter {
public:
    explicit MasterLimiter(int rate);

    // Limits the next stretch of the mix, left and right samples in turn, in place. What comes out is the mix of a
    // look-ahead before.
    void Process(std::span<float> samples);

private:
    // The gain for the frame that leaves the delay, given what the newest frame needs.
    float Gain(float needed);

    // The gains of the last frames, one look-ahead of them, in a ring. Their average is what is applied, so the gain
    // falls to what a peak needs along a straight line over the look-ahead.
    std::vector<float> _gains;
    double _gainSum;
    size_t _gainAt = 0;
    // The frames of the look-ahead but the newest, waiting for their gain, in a ring.
    std::vector<std::pair<float, float>> _delayed;
    size_t _delayedAt = 0;

    // The gains that the frames of the look-ahead and the hold need, with the frame each is for, in a ring: oldest
    // first, each lower than all before it, so that the first is the least. It has room for the whole window and one
    // more, so that limiting allocates nothing. Frames count in 64 bits, which last for millions of years.
    std::vector<std::pair<std::int64_t, float>> _least;
    size_t _leastFirst = 0;
    size_t _leastCount = 0;
    std::int64_t _frame = 0;
    std::int64_t _window;
    float _release;  // What is left of the way back to one after a frame.
    float _envelope = 1;
};

}  // namespace hayloft
