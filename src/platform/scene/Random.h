#pragma once

#include "platform/core/Math.h"
#include "platform/core/RandomGenerator.h"
#include "platform/scene/World.h"

namespace hayloft {

// The world's random numbers. Draw one per statement: C++ leaves the order of arguments open.
class Random : public Service {
public:
    explicit Random(std::uint32_t seed = 1) : _generator(seed) {}

    // Both ends included.
    static float Range(float from, float to) { return World::Get<Random>()._generator.Range(from, to); }
    static float Range(Vec2 range) { return Range(range.x, range.y); }
    // The upper end is excluded.
    static int Range(int from, int to) { return World::Get<Random>()._generator.Range(from, to); }
    static int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

private:
    RandomGenerator _generator;
};

}  // namespace hayloft
