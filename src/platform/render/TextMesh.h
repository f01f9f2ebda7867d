#pragma once

#include <optional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace hayloft {

// A text in the scene, with an outline if it likes.
class TextMesh : public Renderer {
public:
    static void Describe(Type<TextMesh>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    float _size = 0.1f;
    Vec2 _box{0};
    TextAlign _align = TextAlign::center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::middle;
    std::optional<Color> _outline;
    // In ems.
    float _outlineWidth = 0.06f;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace hayloft
