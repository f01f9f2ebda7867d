/*
 * Gives each kind of collider its pieces, already placed in the world. The base class calls
 * BuildShape with a cleared shape whenever the pose has changed. A polygon is cut into triangles
 * because a shape takes only small convex pieces.
 */
#include "platform/physics/Colliders.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::_size);
}

void BoxCollider2D::BuildShape(Shape& shape, const Affine& toWorld) const {
    const Vec2 half = _size / 2.0f;
    shape.AddPiece(std::array{toWorld.Point(-half), toWorld.Point({half.x, -half.y}), toWorld.Point(half),
                              toWorld.Point({-half.x, half.y})});
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::BuildShape(Shape& shape, const Affine& toWorld) const {
    // The lengths of the axes are the two scales: at 2 by 3 a radius of 0.5 becomes 1.5.
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    shape.AddPiece(std::array{toWorld.origin}, _radius * scale);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("points", &PolygonCollider2D::_points).Required();
}

void PolygonCollider2D::Check(ContentCheck& check) const {
    check.Require(!Triangulate(_points).empty(), "points", "must enclose an area without crossing");
}

void PolygonCollider2D::BuildShape(Shape& shape, const Affine& toWorld) const {
    // Cut once, in the collider's own space, since moving it does not change the triangles.
    if (_triangles.empty()) _triangles = Triangulate(_points);
    // Taken by copy, because the corners are overwritten with world positions and the stored ones
    // must stay local.
    for (Triangle triangle : _triangles) {
        for (Vec2& corner : triangle) corner = toWorld.Point(corner);
        shape.AddPiece(triangle);
    }
}

}  // namespace hayloft
