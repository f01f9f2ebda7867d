#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class DrawList;

// Where a renderer shows, with regard to all the sprite masks that its camera sees.
NAMED_ENUM(MaskInteraction, none, inside, outside);

// A component that is drawn while it is live, as one thing at its object's depth.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    // Multiplies all that it draws.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    // Whether what reaches past the picture is drawn on the window's border too. For what is seen on the picture and
    // may hang over its edge, such as the hint's hand; never for what is put beyond the edge to be out of sight.
    bool IsOverBorder() const { return _overBorder; }

    // The upright box around it in the world, whether it is live or not.
    virtual Rect Bounds() const = 0;
    // Adds its pictures from back to front, in its colour.
    virtual void Draw(DrawList& list) const = 0;

private:
    Color _color;
    MaskInteraction _maskInteraction = MaskInteraction::none;
    bool _overBorder = false;
};

}  // namespace hayloft
