#pragma once

#include <gmock/gmock.h>

#include "platform/render/Pixels.h"

namespace hayloft {

// The colour of a screenshot at a place of the world, seen through a camera at rest.
inline Color ColorAt(const Pixels& shot, Vec2 place) {
    const Vec2 half = Vec2(shot.Size()) / 2.0f;
    return shot.At(half + Vec2(place.x, -place.y) * half.y);
}

inline bool AreAlike(Color one, Color other) {
    constexpr float kTolerance = 0.03f;
    return glm::distance(Vec3(one.r, one.g, one.b), Vec3(other.r, other.g, other.b)) <= kTolerance;
}

MATCHER_P(LooksLike, expected, "") {
    return AreAlike(arg, expected);
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace hayloft
