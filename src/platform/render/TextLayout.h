#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/NamedEnum.h"

namespace hayloft {

class DrawList;
struct Sprite;

NAMED_ENUM(TextAlign, left, center, right);
NAMED_ENUM(TextVerticalAlign, top, middle, bottom);

struct TextStyle {
    // The height of an em.
    float size = 0.1f;
    // Around the origin. Text wraps at spaces and then shrinks to fit it; a side of 0 sets no limit.
    Vec2 box{0};
    TextAlign align = TextAlign::center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::middle;
};

// The letters of a UTF-8 text, set in lines in the world's font.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    // Around all its lines.
    const Rect& Bounds() const { return _bounds; }
    // The height of an em after shrinking.
    float Size() const { return _size; }
    void Draw(DrawList& list, const Affine& toWorld, Color color) const;

private:
    struct Letter {
        const Sprite* sprite;
        Vec2 pen;
    };

    std::vector<Letter> _letters;
    Rect _bounds;
    float _size;
};

}  // namespace hayloft
