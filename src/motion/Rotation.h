#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"

namespace hayloft {

// A turn about the depth axis, in the form that blends evenly across the 0/360 seam.
using Rotation = glm::quat;

inline Rotation RotationOf(float degrees) {
    return glm::angleAxis(Radians(degrees), Vec3(0, 0, 1));
}

// The angle in degrees at a share `t`, clamped to 0..1, of the shorter way from one rotation to another.
inline float BlendedAngle(Rotation from, Rotation to, float t) {
    const Rotation blend = glm::lerp(from, to * Sign(glm::dot(from, to)), Clamp01(t));
    return Degrees(2 * std::atan2(blend.z, blend.w));
}

}  // namespace hayloft
