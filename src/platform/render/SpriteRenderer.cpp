/*
 * Draws a sprite whole at its own size, or as a grid of nine pieces once a size is set. LocalRect
 * gives the shape around the pivot, and ToWorld mirrors and places it. Bounds and both ways of
 * drawing go through ToWorld, so they agree about flips.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/reflect/Type.h"
#include "platform/render/DrawList.h"

namespace hayloft {
namespace {

// The four lines that cut a span into its two borders and its middle. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 8 and 12 in a length of 10 are halved, giving cuts at 0, 4, 4 and 10: the middle
    // vanishes, and the pieces never overlap.
    const float fit = borders > length ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("size", &SpriteRenderer::_size);
    type.Field("flipX", &SpriteRenderer::_flipX);
    type.Field("flipY", &SpriteRenderer::_flipY);
}

Vec2 SpriteRenderer::Size() const {
    // A set size counts even while there is no sprite.
    return _size.value_or(_sprite ? _sprite->rect.Size() : Vec2(0));
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld().Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite) return;
    if (_size) {
        DrawSliced(list);
    } else {
        list.Add(*_sprite, ToWorld(), GetColor());
    }
}

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    const Rect& own = _sprite->rect;
    // An empty sprite cannot be stretched, as that would divide by zero.
    if (!_size || own.width <= 0 || own.height <= 0) return own;
    // Scaling both ends about the origin keeps the pivot's share: -1 to 3 resized from 4 to 8
    // becomes -2 to 6. A negative size counts as 0.
    const Vec2 stretch = glm::max(*_size, Vec2(0)) / own.Size();
    return Rect::Between(own.Min() * stretch, own.Max() * stretch);
}

Affine SpriteRenderer::ToWorld() const {
    // The mirroring stands on the right, so it happens in the object's own space before the object
    // is turned or moved.
    return GetTransform().ToWorld() * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}};
}

void SpriteRenderer::DrawSliced(DrawList& list) const {
    const Rect rect = LocalRect();
    const Rect& uv = _sprite->uv;
    const Sprite::Border& border = _sprite->border;
    // Converts border widths to texture shares by the sprite's original size, not the resized one,
    // so the borders show the same pixels at any size.
    const Vec2 uvPerUnit = uv.Size() / _sprite->rect.Size();
    const auto xs = Cuts(rect.x, rect.width, border.left, border.right);
    const auto ys = Cuts(rect.y, rect.height, border.bottom, border.top);
    const auto us = Cuts(uv.x, uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    // A texture's rows run downward.
    const auto vs = Cuts(uv.y, uv.height, border.top * uvPerUnit.y, border.bottom * uvPerUnit.y);
    const Affine toWorld = ToWorld();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count upward in ys but downward in vs, so row 0, the bottom, takes vs[2] to
            // vs[3].
            list.AddPiece(*_sprite, Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                          Rect::Between({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}), toWorld, GetColor());
        }
    }
}

}  // namespace hayloft
