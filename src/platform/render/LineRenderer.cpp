/*
 * Draws a polyline as separate quads, with no joints between the segments. A segment is a solid
 * core between two fading edges.
 */
#include "platform/render/LineRenderer.h"

#include "platform/reflect/Type.h"
#include "platform/render/DrawList.h"

namespace hayloft {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::_points);
    type.Field("width", &LineRenderer::_width);
}

Rect LineRenderer::Bounds() const {
    // Without points the object's own position stands in, as an empty box.
    if (_points.empty()) return Rect::Around(GetTransform().Position(), Vec2(0));
    Rect bounds = Rect::Around(_points.front(), Vec2(_width));
    for (const Vec3& point : _points) bounds = bounds.Joined(Rect::Around(point, Vec2(_width)));
    return bounds;
}

void LineRenderer::Draw(DrawList& list) const {
    // Each side fades out over one pixel, and a line thinner than that is paler instead.
    const float pixel = list.PixelSize();
    // Half the solid part. With a width of 0.03 and a pixel of 0.01 it is 0.01, so the fade runs
    // from 0.01 to 0.02 and is half gone at 0.015, the true edge.
    const float core = std::max(_width - pixel, 0.0f) / 2;
    const Color solid = GetColor().WithAlpha(Alpha() * std::min(_width / pixel, 1.0f));
    const Color clear = solid.WithAlpha(0);

    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = _points[i];
        // A repeated point has no direction to normalize.
        if (from == to) continue;
        const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
        const auto band = [&](float first, float second) {
            return std::array{from + across * first, to + across * first, to + across * second, from + across * second};
        };
        list.AddBand(band(-core, -core - pixel), solid, clear);
        list.AddBand(band(-core, core), solid, solid);
        list.AddBand(band(core, core + pixel), solid, clear);
    }
}

}  // namespace hayloft
