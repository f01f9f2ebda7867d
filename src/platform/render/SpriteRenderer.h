#pragma once

#include <optional>

#include "platform/content/Bundle.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace hayloft {

// Shows one sprite, at its own size or resized between its borders.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    // In the object's own space: the sprite's, until one is set. The pivot keeps its share of the width and height.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    // Mirrors the picture about its pivot, and nothing else of the object.
    void SetFlipX(bool isFlipped) { _flipX = isFlipped; }
    void SetFlipY(bool isFlipped) { _flipY = isFlipped; }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    Rect LocalRect() const;
    Affine ToWorld() const;
    void DrawSliced(DrawList& list) const;

    Asset<Sprite> _sprite;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
};

// A sprite that is not shown: its shape decides where the renderers with a mask interaction are.
class SpriteMask : public SpriteRenderer {};

}  // namespace hayloft
