/*
 * Answers whether areas touch, by measuring the distance between their convex pieces with Box2D. A
 * cheap comparison of bounding boxes comes first, and only then is piece tested against piece.
 * Corners are already in world space, so both transforms are the identity.
 */
#include "platform/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <array>
#include <cassert>

namespace hayloft {
namespace {

constexpr std::size_t kMostCorners = 4;
// Rounding must not open a crack between two pieces.
constexpr float kTouchingDistance = 1e-5f;

using Corners = std::array<b2Vec2, kMostCorners>;

// The proxy points into `storage` and does not copy it, so `storage` must live until the distance
// is taken.
void Describe(b2DistanceProxy& proxy, Corners& storage, std::span<const Vec2> corners, float radius) {
    std::ranges::transform(corners, storage.begin(), [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
    proxy.Set(storage.data(), static_cast<int>(corners.size()), radius);
}

}  // namespace

void Shape::Clear() {
    _corners.clear();
    _pieces.clear();
}

void Shape::AddPiece(std::span<const Vec2> corners, float radius) {
    assert(!corners.empty() && corners.size() <= kMostCorners);
    // Must come before the piece is added, while the shape still counts as empty; it drops the box
    // left from before Clear.
    if (IsEmpty()) _min = _max = corners.front();
    // An index and not a pointer, as _corners may move when it grows.
    _pieces.push_back({_corners.size(), corners.size(), radius});
    for (const Vec2 corner : corners) {
        _corners.push_back(corner);
        _min = glm::min(_min, corner - radius);
        _max = glm::max(_max, corner + radius);
    }
}

bool Shape::Contains(Vec2 point) const {
    return IsNear(point, point) && Touches({&point, 1}, 0);
}

bool Shape::PiecesOverlap(const Shape& other) const {
    return std::ranges::any_of(other._pieces,
                               [&](const Piece& piece) { return Touches(other.CornersOf(piece), piece.radius); });
}

bool Shape::Touches(std::span<const Vec2> corners, float radius) const {
    Corners theirs, ours;
    b2DistanceInput input;
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    Describe(input.proxyA, theirs, corners, radius);
    return std::ranges::any_of(_pieces, [&](const Piece& piece) {
        Describe(input.proxyB, ours, CornersOf(piece), piece.radius);
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // The distance is taken between the rounded edges: two circles of radius 0.5 with centres
        // 1 apart give 0 and touch.
        return output.distance < kTouchingDistance;
    });
}

}  // namespace hayloft
