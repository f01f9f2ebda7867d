#pragma once

#include <cstdint>
#include <random>

namespace hayloft {

// Seeded random numbers that are the same with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed) : _engine(seed) {}

    // Both ends included, in either order.
    float Range(float from, float to) {
        const double share = static_cast<double>(_engine()) / std::mt19937::max();
        return static_cast<float>(from + (static_cast<double>(to) - from) * share);
    }

    // The upper end is excluded; an empty range gives `from`.
    int Range(int from, int to) {
        return to > from ? from + static_cast<int>(_engine() % static_cast<unsigned>(to - from)) : from;
    }

private:
    std::mt19937 _engine;
};

}  // namespace hayloft
