#include "bake/bundle/AtlasWriter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/bundle/Cover.h"
#include "bake/bundle/Packer.h"
#include "bake/util/BakeError.h"
#include "bake/util/Compression.h"

namespace hayloft {
namespace {

constexpr int kLongestPageSide = 4096;
// Each picture has a cell of its own on this grid, and this gutter inside the cell. Together they keep neighbours
// out of it down to the third mipmap.
constexpr int kGrid = 8;
constexpr int kGutter = 4;
constexpr int kCompression = 6;
// The game unpacks a page band by band, and so keeps this much of what came before: a quarter of a megabyte, where the
// level would take two, for a page an eighth larger.
constexpr int kWindowLog = 18;

glm::ivec2 CellSize(const Image& image) {
    return (image.size + 2 * kGutter + kGrid - 1) / kGrid * kGrid;
}

bool IsOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// The distinct pictures among some sprites.
struct Pictures {
    std::vector<const Image*> images;
    std::map<std::string, size_t> indexOfSprite;  // Without the sprites that show nothing.

    void Add(const std::string& sprite, const Image& image) {
        if (image.pixels.empty()) return;
        if (std::max(CellSize(image).x, CellSize(image).y) > kLongestPageSide) {
            throw BakeError('"' + sprite + "\" is too large for a texture: split it, or lower its data-resolution");
        }
        const auto same = std::ranges::find_if(
            images, [&](const Image* other) { return other->size == image.size && other->pixels == image.pixels; });
        indexOfSprite[sprite] = same - images.begin();
        if (same == images.end()) images.push_back(&image);
    }
};

// Repeats the picture's edge across the gutter, so that tiles and backdrops do not fade where they end.
void FillCell(const Image& image, glm::ivec2 corner, int pageWidth, std::string& page) {
    const glm::ivec2 cell = CellSize(image);
    for (int y = 0; y < cell.y; ++y) {
        char* rgba = &page[sizeof(uint32_t) * ((corner.y + y) * pageWidth + corner.x)];
        const int row = std::clamp(y - kGutter, 0, image.size.y - 1);
        for (int x = 0; x < cell.x; ++x) {
            const uint32_t argb = image.At(std::clamp(x - kGutter, 0, image.size.x - 1), row);
            for (const int shift : {16, 8, 0, 24}) *rgba++ = static_cast<char>(argb >> shift);
        }
    }
}

std::string PaintPage(int page, const Pictures& pictures, const Packing& packing) {
    const glm::ivec2 size = packing.pages[page];
    std::string pixels(sizeof(uint32_t) * size.x * size.y, '\0');
    for (size_t i = 0; i < pictures.images.size(); ++i) {
        if (packing.places[i].page == page) FillCell(*pictures.images[i], packing.places[i].corner, size.x, pixels);
    }
    return pixels;
}

nlohmann::json Describe(const CutSprite& sprite, const Packing::Place& place) {
    const Image& image = sprite.image;
    const glm::vec2 size = glm::vec2(image.size) / sprite.pixelsPerUnit;
    nlohmann::json entry = {
        {"page", place.page},
        {"pixels", {place.corner.x + kGutter, place.corner.y + kGutter, image.size.x, image.size.y}},
        {"bounds", {sprite.topLeft.x, sprite.topLeft.y - size.y, size.x, size.y}}};
    if (IsOpaque(image)) entry["opaque"] = true;
    if (sprite.border != Border{}) entry["border"] = sprite.border;
    if (const auto pieces = Cover(image); !pieces.empty()) entry["pieces"] = pieces;
    return entry;
}

}  // namespace

size_t WriteAtlas(const std::map<std::string, CutSprite>& sprites, ZipWriter& bundle) {
    if (sprites.empty()) return 0;
    Pictures pictures;
    for (const auto& [name, sprite] : sprites) pictures.Add(name, sprite.image);
    std::vector<glm::ivec2> cells;
    for (const Image* image : pictures.images) cells.push_back(CellSize(*image));
    const Packing packing = Pack(cells, kLongestPageSide);

    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    size_t pixels = 0;
    for (int page = 0; const glm::ivec2 size : packing.pages) {
        bundle.Add("atlas/" + std::to_string(page) + ".zst",
                   Compress(PaintPage(page, pictures, packing), kCompression, kWindowLog), ZipWriter::Packing::Stored);
        index["pages"].push_back({size.x, size.y});
        pixels += static_cast<size_t>(size.x) * size.y;
        ++page;
    }
    for (const auto& [name, sprite] : sprites) {
        const auto found = pictures.indexOfSprite.find(name);
        index["sprites"][name] =
            sprite.image.pixels.empty() ? nullptr : Describe(sprite, packing.places[found->second]);
    }
    bundle.Add("atlas/index", index.dump());
    return pixels;
}

}  // namespace hayloft
