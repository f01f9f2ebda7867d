#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include "platform/content/Resources.h"
#include "platform/reflect/DataNode.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/Texture.h"

namespace hayloft {
namespace {

constexpr const char* kFontPath = "Fonts/Andika.ttf";
constexpr int kPixelsPerEm = 96;
constexpr int kSheetWidth = 2048;
// Clear pixels on each side of a letter, which keep its neighbours out of the smaller mipmaps.
constexpr int kMargin = 4;
constexpr std::pair<char32_t, char32_t> kLetterRanges[] = {{U' ', U'~'}, {U'\u00A0', U'ž'}, {U'Ѐ', U'џ'},
                                                           {U'Ґ', U'ґ'}, {U'–', U'—'},      {U'‘', U'„'},
                                                           {U'…', U'…'}, {U'€', U'€'},      {U'−', U'−'}};

// One letter on its way into the sheet. All measures are pixels, y down.
struct Letter {
    char32_t code;
    int advance;
    SdlSurface picture;
    // The pen's place in the picture, and the part of the picture that has ink.
    IntVec2 pen;
    SDL_Rect ink;
    // The top-left corner of its ink in the sheet.
    IntVec2 place;
};

const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    IntVec2 min(surface.w, surface.h);
    IntVec2 end(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (RowOf(surface, y)[x] == 0) continue;
            min = glm::min(min, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    return end.x > 0 ? SDL_Rect{min.x, min.y, end.x - min.x, end.y - min.y} : SDL_Rect{};
}

std::vector<Letter> Rasterise(const std::string& file) {
    const struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    const Owned<TTF_Font, TTF_CloseFont> font(
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true, kPixelsPerEm));
    if (!font) throw DataError(std::string(kFontPath) + " is damaged");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);

    std::vector<Letter> letters;
    for (const auto& [first, last] : kLetterRanges) {
        for (char32_t code = first; code <= last; ++code) {
            int left = 0;
            int advance = 0;
            TTF_GlyphMetrics32(font.get(), code, &left, nullptr, nullptr, nullptr, &advance);
            // A shaded picture has one byte a pixel, which is its coverage.
            SdlSurface picture(TTF_RenderGlyph32_Shaded(font.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}));
            const SDL_Rect ink = picture ? InkOf(*picture) : SDL_Rect{};
            letters.push_back(
                {code, advance, std::move(picture), {std::max(-left, 0), TTF_FontAscent(font.get())}, ink});
        }
    }
    return letters;
}

// Sets the letters in rows, the tallest first, and notes their places.
Pixels Pack(std::vector<Letter>& letters) {
    std::ranges::stable_sort(letters, std::greater(), [](const Letter& letter) { return letter.ink.h; });
    IntVec2 next(0);
    int height = 0;
    for (Letter& letter : letters) {
        const IntVec2 cell = IntVec2(letter.ink.w, letter.ink.h) + 2 * kMargin;
        if (next.x + cell.x > kSheetWidth) next = {0, height};
        letter.place = next + kMargin;
        next.x += cell.x;
        height = std::max(height, next.y + cell.y);
    }

    constexpr int kHeightStep = 16;  // So that every mipmap is exactly half of the one before.
    Pixels sheet({kSheetWidth, (height / kHeightStep + 1) * kHeightStep}, Pixels::kCoverage);
    for (const Letter& letter : letters) {
        for (int y = 0; y < letter.ink.h; ++y) {
            std::copy_n(RowOf(*letter.picture, letter.ink.y + y) + letter.ink.x, letter.ink.w,
                        sheet.Row(letter.place.y + y) + letter.place.x);
        }
    }
    return sheet;
}

}  // namespace

Font::Font() {
    Guarded([this] { Load(); });
}

const Font::Glyph& Font::GlyphOf(char32_t letter) const {
    // A font that could not be loaded has said so once, and writes nothing.
    static const Glyph kBlank{};
    if (_glyphs.empty()) return kBlank;
    const auto found = _glyphs.find(letter);
    return found != _glyphs.end() ? found->second : _glyphs.at(U'?');
}

void Font::Load() {
    std::vector<Letter> letters = Rasterise(Resources::Common().Require(kFontPath));
    Pixels sheet = Pack(letters);
    const Vec2 sheetSize = sheet.Size();
    const IntVec2 size = sheet.Size();
    const auto texture =
        std::make_shared<Texture>(size, [sheet = std::move(sheet)]() mutable { return std::move(sheet); });

    constexpr float kEm = kPixelsPerEm;
    for (const Letter& letter : letters) {
        Glyph& glyph = _glyphs[letter.code];
        glyph.advance = static_cast<float>(letter.advance) / kEm;
        if (letter.ink.w == 0) continue;
        const Vec2 size = IntVec2(letter.ink.w, letter.ink.h) + 2 * kMargin;
        const Vec2 corner = letter.place - kMargin;
        const Vec2 bottomLeft(letter.ink.x - kMargin - letter.pen.x,
                              letter.pen.y - letter.ink.y - letter.ink.h - kMargin);
        glyph.sprite = {texture, Rect::Between(corner / sheetSize, (corner + size) / sheetSize),
                        Rect::Between(bottomLeft / kEm, (bottomLeft + size) / kEm)};
        if (letter.code == U'H') _capitalHeight = static_cast<float>(letter.ink.h) / kEm;
    }
}

}  // namespace hayloft
