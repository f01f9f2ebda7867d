/*
 * Breaks a text into lines, shrinks it until it fits its box, and records a position for each
 * letter. Widths are measured in ems from the font's advances and multiplied by the size
 * afterwards. All this happens in the constructor; Draw just places the stored glyphs, so one
 * layout can be drawn many times.
 */
#include "platform/render/TextLayout.h"

#include "platform/core/Text.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/scene/World.h"

namespace hayloft {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.1f;

std::u32string LettersOf(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // A tab becomes a space only after the text has been split, so a line is never wrapped at one.
    std::ranges::replace(letters, U'\t', U' ');
    std::erase(letters, U'\r');
    return letters;
}

float WidthOf(const std::u32string& line) {
    float width = 0;
    for (const char32_t letter : line) width += World::Get<Font>().GlyphOf(letter).advance;
    return width;
}

// A word that is wider than `room` ems gets a line of its own.
std::vector<std::u32string> Wrap(std::string_view text, float room) {
    std::vector<std::u32string> lines;
    for (const std::string_view paragraph : Split(text, '\n')) {
        const size_t first = lines.size();
        for (const std::string_view piece : Split(paragraph, ' ')) {
            const std::u32string word = LettersOf(piece);
            // The check against `first` keeps a new paragraph from joining the last line of the
            // one before.
            if (lines.size() > first && WidthOf(lines.back() + U' ' + word) <= room) {
                lines.back() += U' ' + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

Vec2 ExtentOf(const std::vector<std::u32string>& lines) {
    Vec2 extent(0, static_cast<float>(lines.size()) * kLineHeight);
    for (const std::u32string& line : lines) extent.x = std::max(extent.x, WidthOf(line));
    return extent;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : _size(style.size) {
    // An infinite side passes every comparison below, so without a box the text is neither wrapped
    // nor shrunk.
    const Vec2 room(style.box.x > 0 ? style.box.x : INFINITY, style.box.y > 0 ? style.box.y : INFINITY);
    std::vector<std::u32string> lines;
    Vec2 extent;
    for (;; _size *= kShrinkStep) {
        // A smaller size leaves room for more ems, so the lines are broken anew for each size
        // tried.
        lines = Wrap(text, room.x / _size);
        extent = ExtentOf(lines) * _size;
        // The limit ends the loop for text that can never fit, after some 57 steps of 0.96; such
        // text then overflows its box.
        if ((extent.x <= room.x && extent.y <= room.y) || _size <= style.size * kSmallestShare) break;
    }

    // The share of the free room that lies to the left of a line, and above the text.
    const float left = static_cast<float>(style.align) / 2;
    const float above = static_cast<float>(style.verticalAlign) / 2;
    const auto startOf = [&](float width) { return (style.box.x - width) * left - style.box.x / 2; };
    const float top = style.box.y / 2 - (style.box.y - extent.y) * above;
    _bounds = {startOf(extent.x), top - extent.y, extent.x, extent.y};

    // Capitals and digits stand in the middle of their line.
    const Font& font = World::Get<Font>();
    // The pen is on the baseline. With capitals 0.7 em high it starts 0.975 em below the top,
    // which leaves 0.275 em free above and below them.
    Vec2 pen(0, top - (kLineHeight + font.CapitalHeight()) / 2 * _size);
    for (const std::u32string& line : lines) {
        pen.x = startOf(WidthOf(line) * _size);
        for (const char32_t letter : line) {
            const Font::Glyph& glyph = font.GlyphOf(letter);
            // Points into the font's own glyph, so the font must outlive the layout.
            _letters.push_back({&glyph.sprite, pen});
            pen.x += glyph.advance * _size;
        }
        pen.y -= kLineHeight * _size;
    }
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Color color) const {
    for (const Letter& letter : _letters) {
        list.Add(*letter.sprite, toWorld * Affine{{_size, 0}, {0, _size}, letter.pen}, color);
    }
}

}  // namespace hayloft
