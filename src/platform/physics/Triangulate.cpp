/*
 * Cuts a polygon into triangles by clipping ears. Triangulate turns down an outline whose edges
 * cross, brings the rest into counter-clockwise order, then has ClipEar take off one corner at a
 * time until fewer than three are left. The turning must come first, because ClipEar and
 * HoldsAnotherCorner both read a positive Bend as the inner side.
 */
#include "platform/physics/Triangulate.h"

namespace hayloft {
namespace {

constexpr float kStraight = 1e-8f;

// Positive where the way from a over b to c bends to the left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    // Sums a fan of signed triangles, which gives twice the area: (0,0), (1,0), (0,1) gives 1, so
    // it is not clockwise.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

bool CrossesItself(const std::vector<Vec2>& outline) {
    for (std::size_t i = 1; i < outline.size(); ++i) {
        for (std::size_t j = i + 1; j < outline.size(); ++j) {
            // The closing edge shares a corner with the first one; one Bend is then 0, so touching
            // there is no crossing.
            const Vec2 a = outline[i - 1], b = outline[i], c = outline[j], d = outline[(j + 1) % outline.size()];
            if (Bend(a, b, c) * Bend(a, b, d) < 0 && Bend(c, d, a) * Bend(c, d, b) < 0) return true;
        }
    }
    return false;
}

bool HoldsAnotherCorner(const Triangle& triangle, const std::vector<Vec2>& outline) {
    const Vec2 a = triangle[0], b = triangle[1], c = triangle[2];
    return std::ranges::any_of(outline, [&](Vec2 p) {
        // Corners are compared by position, so a second corner at the same spot does not block the
        // ear. One on the ear's edge does.
        return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    });
}

// Takes one corner off a counter-clockwise outline.
bool ClipEar(std::vector<Vec2>& outline, std::vector<Triangle>& triangles) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle ear{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        const float bend = Bend(ear[0], ear[1], ear[2]);
        // A nearly straight corner is dropped without a triangle, so a flat outline ends with
        // none.
        if (std::abs(bend) > kStraight) {
            if (bend < 0 || HoldsAnotherCorner(ear, outline)) continue;
            triangles.push_back(ear);
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

}  // namespace

std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
    if (CrossesItself(outline)) return {};
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    std::vector<Triangle> triangles;
    while (outline.size() >= 3) {
        if (!ClipEar(outline, triangles)) return {};
    }
    return triangles;
}

}  // namespace hayloft
