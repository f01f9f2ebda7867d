#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace hayloft {

// An area of the plane, made of convex pieces. Its edge belongs to it.
class Shape {
public:
    void Clear();
    // All points within `radius` of a convex polygon of up to four corners; one corner makes a circle.
    void AddPiece(std::span<const Vec2> corners, float radius = 0);

    bool IsEmpty() const { return _pieces.empty(); }
    Rect Bounds() const { return Rect::Between(_min, _max); }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const { return IsNear(other._min, other._max) && PiecesOverlap(other); }

private:
    struct Piece {
        std::size_t first;
        std::size_t count;
        float radius;
    };

    bool IsNear(Vec2 min, Vec2 max) const {
        return _min.x <= max.x && min.x <= _max.x && _min.y <= max.y && min.y <= _max.y;
    }
    bool PiecesOverlap(const Shape& other) const;
    bool Touches(std::span<const Vec2> corners, float radius) const;
    std::span<const Vec2> CornersOf(const Piece& piece) const { return {&_corners[piece.first], piece.count}; }

    std::vector<Vec2> _corners;
    std::vector<Piece> _pieces;
    Vec2 _min{0};
    Vec2 _max{0};
};

}  // namespace hayloft
