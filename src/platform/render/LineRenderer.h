#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace hayloft {

// A smooth-edged line of one colour through points of the world. It is drawn at its object's depth.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    std::vector<Vec3> _points;
    float _width = 0.01f;
};

}  // namespace hayloft
