#pragma once

#include <cstdint>

#include "platform/scene/World.h"

namespace hayloft {

// The world's clocks, in seconds. Game time follows the time scale and real time does not; neither is the wall clock.
class Time : public Service {
public:
    static constexpr float kLongestFrame = 0.1f;
    // Frame times summed as floats fall just short of a round wait, so a wait this near its end is over.
    static constexpr float kTolerance = 1e-4f;

    static float Delta() { return RealDelta() * Scale(); }
    static float RealDelta() { return World::Get<Time>()._realDelta; }
    // Since the start scene was loaded.
    static double Now() { return World::Get<Time>()._now; }
    static double RealNow() { return World::Get<Time>()._realNow; }
    static std::uint64_t Frame() { return World::Get<Time>()._frame; }
    static float Scale() { return World::Get<Time>()._scale; }
    static void SetScale(float scale) { World::Get<Time>()._scale = scale; }

private:
    friend class World;

    void Advance(float seconds) {
        _realDelta = seconds < kLongestFrame ? seconds : kLongestFrame;
        _realNow += _realDelta;
        _now += _realDelta * _scale;
        ++_frame;
    }

    float _realDelta = 0;
    float _scale = 1;
    double _now = 0;
    double _realNow = 0;
    std::uint64_t _frame = 0;
};

}  // namespace hayloft
