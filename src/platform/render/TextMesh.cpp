/*
 * Shows a text through a TextLayout that is built on first use and kept until the text changes.
 * Bounds and Draw share that layout, so the box matches what is drawn.
 */
#include "platform/render/TextMesh.h"

#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// The outline is the text itself, stamped in a ring.
constexpr int kOutlineStamps = 12;

}  // namespace

void TextMesh::Describe(Type<TextMesh>& type) {
    type.Base<Renderer>();
    type.Field("text", &TextMesh::_text);
    type.Field("size", &TextMesh::_size);
    type.Field("box", &TextMesh::_box);
    type.Field("align", &TextMesh::_align);
    type.Field("verticalAlign", &TextMesh::_verticalAlign);
    type.Field("outline", &TextMesh::_outline);
    type.Field("outlineWidth", &TextMesh::_outlineWidth);
}

void TextMesh::SetText(std::string text) {
    _text = std::move(text);
    // The layout depends on size, box and alignment as well, so code that changes those must reset
    // it too.
    _layout.reset();
}

Rect TextMesh::Bounds() const {
    return GetTransform().ToWorld().Bounds(Layout().Bounds());
}

void TextMesh::Draw(DrawList& list) const {
    const TextLayout& layout = Layout();
    const Affine& toWorld = GetTransform().ToWorld();
    // The outline goes first, to lie behind the letters.
    if (_outline) {
        for (int stamp = 0; stamp < kOutlineStamps; ++stamp) {
            const float angle = 2 * kPi * static_cast<float>(stamp) / kOutlineStamps;
            // Measured against the size after shrinking, so the outline thins along with the text.
            const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * _outlineWidth * layout.Size();
            // The outline has its own colour and takes just the alpha from the renderer, so both
            // fade together.
            layout.Draw(list, toWorld * Affine{.origin = offset}, _outline->WithAlpha(_outline->a * Alpha()));
        }
    }
    layout.Draw(list, toWorld, GetColor());
}

const TextLayout& TextMesh::Layout() const {
    if (!_layout) _layout.emplace(_text, TextStyle{_size, _box, _align, _verticalAlign});
    return *_layout;
}

}  // namespace hayloft
