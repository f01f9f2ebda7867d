#include "platform/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hayloft {
namespace {

// -1.5 dBFS: under -1 dBFS with room for the peaks that a speaker rebuilds between samples.
constexpr float kCeiling = 0.841f;
// Long enough for the gain to fall without a click, short enough that a tap is not heard late.
constexpr double kLookAheadSeconds = 0.004;
// Half a wave at 50 Hz. The gain never follows the single waves of a sound above that, which would bend them, and the
// recordings are cut below 80 Hz.
constexpr double kHoldSeconds = 0.01;
// After the hold, the gain closes about two thirds of its way back to one in this time. Faster, the tune under a pile
// would be heard pumping; slower, the pile would be quieter than it need be.
constexpr double kReleaseSeconds = 0.05;

}  // namespace

MasterLimiter::MasterLimiter(int rate)
    : _gains(static_cast<size_t>(std::lround(kLookAheadSeconds * rate)), 1.0f),
      _gainSum(static_cast<double>(_gains.size())),
      _delayed(_gains.size() - 1),
      _least(static_cast<size_t>(std::llround((kLookAheadSeconds + kHoldSeconds) * rate)) + 1),
      _window(std::ssize(_least) - 1),
      _release(static_cast<float>(std::exp(-1 / (kReleaseSeconds * rate)))) {}

void MasterLimiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        float& left = samples[i];
        float& right = samples[i + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float gain = Gain(peak > kCeiling ? kCeiling / peak : 1);
        std::pair<float, float>& delayed = _delayed[_delayedAt];
        _delayedAt = (_delayedAt + 1) % _delayed.size();
        const std::pair<float, float> late = std::exchange(delayed, {left, right});
        left = late.first * gain;
        right = late.second * gain;
    }
}

// Every gain averaged here is at most the least that the frames of its window need, and each of those windows holds
// the frame that leaves the delay now: so that frame, turned down by the average, stays under the ceiling.
float MasterLimiter::Gain(float needed) {
    const auto at = [this](size_t index) -> std::pair<std::int64_t, float>& {
        return _least[(_leastFirst + index) % _least.size()];
    };
    while (_leastCount > 0 && at(_leastCount - 1).second >= needed) --_leastCount;
    at(_leastCount++) = {_frame, needed};
    while (at(0).first <= _frame - _window) {
        _leastFirst = (_leastFirst + 1) % _least.size();
        --_leastCount;
    }
    ++_frame;

    _envelope = std::min(at(0).second, 1 - (1 - _envelope) * _release);
    _gainSum += _envelope - std::exchange(_gains[_gainAt], _envelope);
    _gainAt = (_gainAt + 1) % _gains.size();
    // Summed afresh once a round, so that rounding never builds up over an hour of play.
    if (_gainAt == 0) _gainSum = std::accumulate(_gains.begin(), _gains.end(), 0.0);
    return static_cast<float>(_gainSum / static_cast<double>(_gains.size()));
}

}  // namespace hayloft
