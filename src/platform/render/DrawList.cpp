/*
 * Turns sprites and bands into quads in view coordinates and gathers them into batches. AddPiece
 * and AddBand both end in AddQuad, which drops what cannot show, adds up the coverage and puts the
 * rest where BatchFor says. The current stencil and border settings become part of each quad's
 * material, so they must be set before the quad is added.
 */
#include "platform/render/DrawList.h"

namespace hayloft {
namespace {

constexpr Rect kView{-1, -1, 2, 2};

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

void DrawList::AddPiece(const Sprite& sprite, const Rect& rect, const Rect& uv, const Affine& toWorld, Color color) {
    // Written this way round, the test also drops an alpha that is not a number.
    if (!(color.a > 0)) return;
    const Affine toView = _toView * toWorld;
    const auto tint = Premultiplied(color);
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddQuad({sprite.texture.get(), _stencil, !sprite.isOpaque || color.a < 1, _isOverBorder},
            {{{toView.Point(min), {uv.x, uv.Max().y}, tint},
              {toView.Point({max.x, min.y}), uv.Max(), tint},
              {toView.Point(max), {uv.Max().x, uv.y}, tint},
              {toView.Point({min.x, max.y}), uv.Min(), tint}}});
}

void DrawList::AddBand(const std::array<Vec2, 4>& corners, Color first, Color second) {
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {_toView.Point(corners[i]), Vec2(0), Premultiplied(i < 2 ? first : second)};
    }
    AddQuad({nullptr, _stencil, true, _isOverBorder}, quad);
}

void DrawList::AddQuad(const Material& material, const std::array<Vertex, 4>& quad) {
    Vec2 min = quad[0].position;
    Vec2 max = min;
    for (const Vertex& vertex : quad) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Rect bounds = Rect::Between(min, max);
    const Affine diagonals{quad[2].position - quad[0].position, quad[3].position - quad[1].position};
    // Half the cross product of the diagonals is the area, also for a turned or skewed quad. A
    // unit square has diagonals (1, 1) and (-1, 1), which give 2 / 2 = 1.
    const float area = std::abs(diagonals.Determinant()) / 2;
    const bool isInView = bounds.Overlaps(kView);
    // What may be drawn over the border is kept, as the border's size is only known when the frame is drawn.
    if (!std::isnormal(area) || !(isInView || material.isOverBorder)) return;

    if (isInView) {
        const Rect seen = Rect::Between(glm::max(min, kView.Min()), glm::min(max, kView.Max()));
        // An estimate: the quad is taken to fill its bounds evenly. One that spans 0 to 2 across
        // and -1 to 1 upwards has half of itself in view, 2 of the view's 4, and adds 0.5.
        _coverage += area / Area(bounds) * Area(seen) / Area(kView);
    }

    Batch& batch = BatchFor(material, bounds);
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
    batch.quadBounds.push_back(bounds);
}

// A quad may be drawn ahead of its turn, with others of its material, as long as it passes nothing that it overlaps.
DrawList::Batch& DrawList::BatchFor(const Material& material, const Rect& bounds) {
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // Tested before the overlap, since within its own batch the quad still comes after the
        // ones it covers.
        if (batch->material == material) return *batch;
        if (std::ranges::any_of(batch->quadBounds, [&](const Rect& other) { return other.Overlaps(bounds); })) break;
    }
    // The reference holds only until another batch is added.
    return _batches.emplace_back(Batch{material});
}

}  // namespace hayloft
