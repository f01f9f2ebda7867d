/*
 * Builds, inverts and bounds the plane mappings of Affine.
 */
#include "platform/core/Math.h"

namespace hayloft {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

bool Affine::IsInvertible() const {
    constexpr float kSmallestArea = 1e-12f;
    return std::abs(Determinant()) > kSmallestArea;
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant();
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Uses the inverse axes set just above, so they must come first. For a scale of 2 and origin
    // (6, 0) they are halves, and the origin becomes (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values keep the size positive under turns and mirroring; a unit square turned by 45
    // degrees gets sides of about 1.41.
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

}  // namespace hayloft
