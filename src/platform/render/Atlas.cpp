#include "platform/render/Atlas.h"

#include <fmt/core.h>
#include <zstd.h>

#include "platform/core/Log.h"
#include "platform/reflect/DataNode.h"
#include "platform/render/Texture.h"

namespace hayloft {
namespace {

constexpr int kLongestPageSide = 4096;

struct Page {
    Vec2 size;
    std::shared_ptr<const Texture> texture;
};

Rect ReadRect(const DataNode& data) {
    const std::vector<float> numbers = data.Floats(4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Page LoadPage(const Bundle& bundle, const std::string& path, const DataNode& data) {
    const std::vector<float> sides = data.Floats(2, 2);
    const IntVec2 size(glm::clamp(Vec2(sides[0], sides[1]), 1.0f, static_cast<float>(kLongestPageSide)));
    const size_t length = static_cast<size_t>(size.x) * size.y * Pixels::kRgba;
    std::string packed = bundle.Require(path);
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != length) throw DataError(path + " is damaged");

    return {size, std::make_shared<Texture>([packed = std::move(packed), path, size, length] {
                Pixels pixels(size);
                if (ZSTD_decompress(pixels.Row(0), length, packed.data(), packed.size()) != length) {
                    Log::Error("{} is damaged", path);
                }
                return pixels;
            })};
}

// Edges land on a grid on which floats add up exactly, so that no seam can open between two pieces.
Vec2 Snapped(Vec2 point) {
    constexpr float kStepsPerUnit = 1 << 16;
    return glm::round(point * kStepsPerUnit) / kStepsPerUnit;
}

// `shares` are of the sprite's size, from its top-left corner.
Sprite::Piece PieceOf(const Sprite& sprite, Vec2 firstShares, Vec2 lastShares) {
    const auto place = [&](float x, float y) {
        return Snapped(sprite.rect.Min() + sprite.rect.Size() * Vec2(x, 1 - y));
    };
    const auto texel = [&](Vec2 shares) { return sprite.uv.Min() + sprite.uv.Size() * shares; };
    return {Rect::Between(place(firstShares.x, lastShares.y), place(lastShares.x, firstShares.y)),
            Rect::Between(texel(firstShares), texel(lastShares))};
}

Sprite ReadSprite(const DataNode& data, const std::vector<Page>& pages) {
    if (data.IsNull()) return {};
    const size_t index = data["page"].Int();
    if (index >= pages.size()) throw DataError("a sprite lies on no page");
    const Page& page = pages[index];
    const Rect pixels = ReadRect(data["pixels"]);
    Sprite sprite{.texture = page.texture,
                  .uv = Rect::Between(pixels.Min() / page.size, pixels.Max() / page.size),
                  .rect = ReadRect(data["bounds"]),
                  .isOpaque = data.Has("opaque")};
    if (data.Has("border")) {
        const std::vector<float> border = data["border"].Floats(4, 4);
        sprite.border = {.left = border[0], .bottom = border[3], .right = border[2], .top = border[1]};
    }
    for (const DataNode& item : data.Has("pieces") ? data["pieces"].Items() : std::vector<DataNode>()) {
        const Rect piece = ReadRect(item);
        sprite.pieces.push_back(PieceOf(sprite, piece.Min() / pixels.Size(), piece.Max() / pixels.Size()));
    }
    return sprite;
}

}  // namespace

Asset<Atlas> Atlas::Load(Bundle& bundle, const std::string& name) {
    const auto atlas = std::make_shared<Atlas>();
    if (!bundle.Has(name + "/index")) return atlas;
    const DataNode index = DataNode::Parse(bundle.Require(name + "/index"));
    std::vector<Page> pages;
    for (const DataNode& page : index["pages"].Items()) {
        pages.push_back(LoadPage(bundle, fmt::format("{}/{}.zst", name, pages.size()), page));
    }
    for (const auto& [sprite, data] : index["sprites"].Members())
        atlas->_sprites.emplace(sprite, ReadSprite(data, pages));
    return atlas;
}

const Sprite* Atlas::Find(const std::string& name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace hayloft
