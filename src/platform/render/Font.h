#pragma once

#include <unordered_map>

#include "platform/render/Sprite.h"
#include "platform/scene/Service.h"

namespace hayloft {

// The game's one typeface: its Latin and Cyrillic letters in one texture, so that new text costs no upload.
// Its measures are in ems.
class Font : public Service {
public:
    struct Glyph {
        // Around the pen's place on the baseline.
        Sprite sprite;
        float advance = 0;
    };

    // A missing or damaged font file is one error line, and text stays blank.
    Font();

    // A question mark stands in for what it lacks.
    const Glyph& GlyphOf(char32_t letter) const;
    float CapitalHeight() const { return _capitalHeight; }

private:
    void Load();

    std::unordered_map<char32_t, Glyph> _glyphs{{U'?', {}}};
    float _capitalHeight = 0;
};

}  // namespace hayloft
