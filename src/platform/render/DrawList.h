#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace hayloft {

// What one camera shows in one frame: pairs of triangles, gathered into as few draw calls as their order allows.
class DrawList {
public:
    enum class Stencil { Ignore, Write, Inside, Outside };

    struct Vertex {
        // From -1 to 1 across the view.
        Vec2 position;
        Vec2 uv;
        // Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    // All that cannot change within a draw call.
    struct Material {
        const Texture* texture = nullptr;
        Stencil stencil = Stencil::Ignore;
        bool isBlended = true;
        // Drawn on the window's border too, where it reaches past the view.
        bool isOverBorder = false;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        // Four to a quad, in order around it.
        std::vector<Vertex> vertices;
        std::vector<Rect> quadBounds;
    };

    // `toView` takes the world to -1..1 across the view, which is `pixelsHigh` on the screen.
    DrawList(const Affine& toView, int pixelsHigh) : _toView(toView), _pixelsHigh(pixelsHigh) {}

    // `toWorld` places the sprite's rectangle.
    void Add(const Sprite& sprite, const Affine& toWorld, Color color) {
        if (sprite.pieces.empty()) AddPiece(sprite, sprite.rect, sprite.uv, toWorld, color);
        for (const Sprite::Piece& piece : sprite.pieces) AddPiece(sprite, piece.rect, piece.uv, toWorld, color);
    }
    // Stretches `uv` of the sprite's texture over `rect`.
    void AddPiece(const Sprite& sprite, const Rect& rect, const Rect& uv, const Affine& toWorld, Color color);
    // An untextured band whose colour runs from its edge a-b to its edge c-d. The corners go round it, in the world.
    void AddBand(const std::array<Vec2, 4>& corners, Color first, Color second);

    // Holds for what is added from now on.
    void SetStencil(Stencil stencil) { _stencil = stencil; }
    void SetOverBorder(bool isOverBorder) { _isOverBorder = isOverBorder; }

    // The height of a screen pixel in the world.
    float PixelSize() const { return 2 / (glm::length(_toView.yAxis) * static_cast<float>(_pixelsHigh)); }
    const std::vector<Batch>& Batches() const { return _batches; }
    // About how many times over the quads cover the view.
    float Coverage() const { return _coverage; }

private:
    void AddQuad(const Material& material, const std::array<Vertex, 4>& quad);
    Batch& BatchFor(const Material& material, const Rect& bounds);

    Affine _toView;
    int _pixelsHigh;
    Stencil _stencil = Stencil::Ignore;
    bool _isOverBorder = false;
    std::vector<Batch> _batches;
    float _coverage = 0;
};

}  // namespace hayloft
