/*
 * Builds an atlas from an index in the bundle. The pages are read first, since each sprite picks
 * its page by number, and then every sprite gets its texture, its place on the page and its place
 * in the world. A page's pixels stay packed until its texture calls the PageReader, so loading
 * checks just the size in the packed header. Sprites share ownership of their textures, which
 * therefore outlive the list of pages.
 */
#include "platform/render/Atlas.h"

#include <fmt/core.h>
#include <zstd.h>

#include "platform/core/Log.h"
#include "platform/reflect/DataNode.h"
#include "platform/render/Texture.h"

namespace hayloft {
namespace {

constexpr int kLongestPageSide = 4096;
constexpr int kBandHeight = 32;

struct Page {
    Vec2 size;
    std::shared_ptr<const Texture> texture;
};

size_t ByteCount(IntVec2 size) {
    return static_cast<size_t>(size.x) * size.y * Pixels::kRgba;
}

Rect ReadRect(const DataNode& data) {
    const std::vector<float> numbers = data.Floats(4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Unpacks a page band by band. A damaged one is one error line, and clear from there on.
class PageReader {
public:
    PageReader(std::string path, std::string packed, IntVec2 size)
        : _path(std::move(path)), _packed(std::move(packed)), _left(size) {}

    // Each call gives the next rows of the page, so calls must go on in order until no rows are
    // left. A page 100 high comes as bands of 32, 32, 32 and 4.
    Pixels operator()() {
        Pixels band({_left.x, std::min(_left.y, kBandHeight)});
        _left.y -= band.Size().y;
        ZSTD_outBuffer to{band.Row(0), ByteCount(band.Size()), 0};
        ZSTD_inBuffer from{_packed.data(), _packed.size(), _position};
        // The last band reads on to the checksum.
        while (!_isDamaged && (to.pos < to.size || (_left.y == 0 && from.pos < from.size))) {
            // A step that neither takes input nor gives output means that the data ended early.
            // Without this check the loop would never end on a page that was cut short.
            const size_t progress = from.pos + to.pos;
            _isDamaged =
                ZSTD_isError(ZSTD_decompressStream(_stream.get(), &to, &from)) || from.pos + to.pos == progress;
            if (_isDamaged) Log::Error("{} is damaged", _path);
        }
        // The next band goes on from here, as one band rarely ends where the packed data does.
        _position = from.pos;
        return band;
    }

private:
    std::string _path;
    std::string _packed;
    IntVec2 _left;
    size_t _position = 0;
    bool _isDamaged = false;
    // Copies of a reader share this stream but each count their own position, so only one of them
    // can be read through.
    std::shared_ptr<ZSTD_DStream> _stream{ZSTD_createDStream(), ZSTD_freeDStream};
};

// `source` is the bundle's file, which the reader's error line names, since it comes long after the bundle's.
Page LoadPage(const Bundle& bundle, const std::string& source, const std::string& path, const DataNode& data) {
    const std::vector<float> sides = data.Floats(2, 2);
    // The clamp bounds the memory that a page can ask for. A side of 5000 becomes 4096, and the
    // page is then refused below unless its data has exactly that smaller size.
    const IntVec2 size(glm::clamp(Vec2(sides[0], sides[1]), 1.0f, static_cast<float>(kLongestPageSide)));
    std::string packed = bundle.Require(path);
    // Zstd reports an unknown or unreadable size as a huge number, which fails this comparison
    // too.
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != ByteCount(size))
        throw DataError(path + " is damaged");
    return {size, std::make_shared<Texture>(size, PageReader(source + ": " + path, std::move(packed), size))};
}

// Edges land on a grid on which floats add up exactly, so that no seam can open between two pieces.
Vec2 Snapped(Vec2 point) {
    // A float holds 24 significant bits, so multiples of 1/65536 are exact up to 256 units from
    // the origin.
    constexpr float kStepsPerUnit = 1 << 16;
    return glm::round(point * kStepsPerUnit) / kStepsPerUnit;
}

// `shares` are of the sprite's size, from its top-left corner.
Sprite::Piece PieceOf(const Sprite& sprite, Vec2 firstShares, Vec2 lastShares) {
    const auto place = [&](float x, float y) {
        // Shares run down and the world runs up, hence 1 - y. In a sprite 4 high whose bottom is
        // at 0, a share of 0.25 lands at 3.
        return Snapped(sprite.rect.Min() + sprite.rect.Size() * Vec2(x, 1 - y));
    };
    const auto texel = [&](Vec2 shares) { return sprite.uv.Min() + sprite.uv.Size() * shares; };
    return {Rect::Between(place(firstShares.x, lastShares.y), place(lastShares.x, firstShares.y)),
            Rect::Between(texel(firstShares), texel(lastShares))};
}

Sprite ReadSprite(const DataNode& data, const std::vector<Page>& pages) {
    if (data.IsNull()) return {};
    const size_t index = data["page"].Int();
    // A negative number has become a huge size_t by now, so this one comparison refuses it as
    // well.
    if (index >= pages.size()) throw DataError("a sprite lies on no page");
    const Page& page = pages[index];
    const Rect pixels = ReadRect(data["pixels"]);
    Sprite sprite{.texture = page.texture,
                  .uv = Rect::Between(pixels.Min() / page.size, pixels.Max() / page.size),
                  .rect = ReadRect(data["bounds"]),
                  .isOpaque = data.Has("opaque")};
    if (data.Has("border")) {
        const std::vector<float> border = data["border"].Floats(4, 4);
        // The data lists the border as left, top, right, bottom.
        sprite.border = {.left = border[0], .bottom = border[3], .right = border[2], .top = border[1]};
    }
    for (const DataNode& item : data.Has("pieces") ? data["pieces"].Items() : std::vector<DataNode>()) {
        const Rect piece = ReadRect(item);
        // Pieces are measured in pixels from the sprite's own corner, not the page's. From 16 to
        // 32 in a sprite 64 wide gives shares of 0.25 to 0.5.
        sprite.pieces.push_back(PieceOf(sprite, piece.Min() / pixels.Size(), piece.Max() / pixels.Size()));
    }
    return sprite;
}

}  // namespace

Asset<Atlas> Atlas::Load(Bundle& bundle, const std::string& name) {
    const auto atlas = std::make_shared<Atlas>();
    const std::string indexPath = name + "/index";
    // A bundle without this atlas is no error: the result is empty, and Find returns null for
    // every name.
    if (!bundle.Has(indexPath)) return atlas;
    const std::string source = bundle.SourceOf(indexPath);
    try {
        const DataNode index = DataNode::Parse(bundle.Require(indexPath));
        std::vector<Page> pages;
        for (const DataNode& page : index["pages"].Items()) {
            // A page's file is named by its place in the list, so the first is 0.zst.
            pages.push_back(LoadPage(bundle, source, fmt::format("{}/{}.zst", name, pages.size()), page));
        }
        for (const auto& [sprite, data] : index["sprites"].Members())
            atlas->_sprites.emplace(sprite, ReadSprite(data, pages));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", source, error.what()));
    }
    return atlas;
}

const Sprite* Atlas::Find(const std::string& name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace hayloft
