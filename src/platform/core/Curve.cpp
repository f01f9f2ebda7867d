/*
 * Keeps keys sorted by time and blends between neighbours with slopes worked out from the keys
 * around them.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace hayloft {

void Curve::AddKey(float time, float value) {
    // Keeps times rising and distinct, which the binary searches need and which keeps the spans
    // that are divided by above zero.
    const auto place = std::ranges::lower_bound(_keys, time, {}, &Key::time);
    if (place == _keys.end() || place->time != time) _keys.insert(place, {time, value});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    // A cubic Hermite segment.
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With keys (0, 0) and (2, 4) at time 1, t is 0.5 and both slopes are 2, so the slope terms
    // cancel and the result is 2.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (rest * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The mean of the slopes to the two neighbours; at an end, the slope to the only one.
float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [this](size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    // Needs two keys; Evaluate has already returned when there is only one.
    if (index == 0) return slopeAfter(0);
    if (index + 1 == _keys.size()) return slopeAfter(index - 1);
    return (slopeAfter(index - 1) + slopeAfter(index)) / 2;
}

}  // namespace hayloft
