#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Triangulate.h"

namespace hayloft {

// A rectangle around its offset.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    Vec2 _size{1};
};

// A circle around its offset. Under an uneven scale it stays round, at the larger of the two.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    float _radius = 0.5f;
};

// Any outline that does not cross itself.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);
    void Check(ContentCheck& check) const override;

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    std::vector<Vec2> _points;
    mutable std::vector<Triangle> _triangles;
};

}  // namespace hayloft
