/*
 * Cuts the picture that a SpriteName asks for out of a drawing, and says where it lies in the
 * world. ViewOf checks the name against the drawing and fills in defaults; Cut derives the scale,
 * has the cache supply the rendered image, and then applies what does not need a new render:
 * whitening, placement and borders.
 */
#include "bake/bundle/SpriteCutter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "bake/util/BakeError.h"
#include "bake/util/Compression.h"
#include "bake/util/Files.h"
#include "platform/skeleton/Rig.h"

namespace hayloft {
namespace {

// Pixel for pixel on a display 1080 high.
constexpr float kPixelsPerWorldUnit = 540;
// The silhouette of a whole drawing is large, and has nothing but an outline to show.
constexpr float kSilhouetteResolution = 0.6f;
// Clear pixels around a shape, so that its edge stays soft when it is turned or shrunk.
constexpr int kMargin = 2;
constexpr int kQuickCompression = 1;

using Frame = std::array<int, 4>;

// The frame comes first, then four bytes a pixel, so 10 by 5 pixels make 216 bytes before
// compression. Restore reads the same layout, and the hash in Cut does not cover it, so entries
// stored earlier would not match a changed one.
std::string Store(const Image& image) {
    const Frame frame{image.corner.x, image.corner.y, image.size.x, image.size.y};
    std::string bytes(reinterpret_cast<const char*>(frame.data()), sizeof frame);
    bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(uint32_t));
    return Compress(bytes, kQuickCompression);
}

Image Restore(const std::string& stored) {
    const std::string bytes = Decompress(stored);
    Frame frame;
    std::memcpy(frame.data(), bytes.data(), sizeof frame);
    Image image = Image::Blank({frame[0], frame[1]}, {frame[2], frame[3]});
    std::copy(bytes.begin() + sizeof frame, bytes.end(), reinterpret_cast<char*>(image.pixels.data()));
    return image;
}

// Copies alpha into all four bytes, which is white multiplied by its alpha: 0x80402010 becomes
// 0x80808080.
void Whiten(Image& image) {
    for (uint32_t& pixel : image.pixels) pixel = (pixel >> 24) * 0x01010101;
}

// The name itself when it is among the choices, and the first of them when there is no name.
std::string Choose(const std::string& name, const std::vector<std::string>& choices, const std::string& kind) {
    if (name.empty() && !choices.empty()) return choices[0];
    if (!std::ranges::count(choices, name)) throw BakeError("there is no " + kind + " \"" + name + '"');
    return name;
}

}  // namespace

SpriteCutter::SpriteCutter(const std::filesystem::path& file, const std::filesystem::path& shared, float resolution,
                           const Cache& cache)
    : _drawing(file, shared), _resolution(resolution), _cache(cache) {
    _sources.Add(ReadFile(file)).Add(ReadFile(shared / "common.svg"));
}

Drawing::View SpriteCutter::ViewOf(const SpriteName& name) const {
    if (!name.style.empty() && name.style != "flat") throw BakeError("there is no style \"" + name.style + '"');
    Drawing::View view{.skin = Choose(name.skin, _drawing.Skins(), "skin")};
    if (name.style == "flat") view.leftOut = kShadowPart;
    if (name.part.empty()) return view;
    view.part = _drawing.FindPart(name.part);
    if (!view.part) throw BakeError("there is no part \"" + name.part + '"');
    view.picture = Choose(name.picture, view.part->pictures, "picture");
    return view;
}

CutSprite SpriteCutter::Cut(const SpriteName& name) const {
    const Drawing::View view = ViewOf(name);
    const float detail = name.style == "flat" && !view.part ? kSilhouetteResolution : 1;
    // A flat whole drawing of resolution 1, in a bundle that asks for half, gets 540 * 0.5 * 0.6 =
    // 162 pixels per unit.
    const float pixelsPerUnit =
        kPixelsPerWorldUnit * _resolution * detail * (view.part ? view.part->resolution : _drawing.Resolution());
    const float scale = pixelsPerUnit / kDrawingUnitsPerWorldUnit;

    // Takes the skin and picture from the view, where defaults are filled in, so leaving out the
    // skin and naming the first one share an entry. The style acts on the render only through
    // leftOut and scale, and whitening follows the cache, so it is not hashed itself.
    const Hash inputs =
        Hash(_sources).Add(name.part).Add(view.picture).Add(view.skin).Add(view.leftOut).Add(std::to_string(scale));
    Image image = Restore(_cache.Get(inputs, [&] { return Store(_drawing.Render(view, scale).Trimmed(kMargin)); }));
    if (name.style == "flat") Whiten(image);
    const glm::vec2 origin = view.part ? view.part->pivot : glm::vec2(0);
    // The corner is in pixels and the pivot in drawing units, hence the division first: a corner
    // at 30 with scale 2 and a pivot at 10 gives 5.
    const glm::vec2 topLeft = DrawingToWorld(glm::vec2(image.corner) / scale - origin);
    Border border = view.part ? view.part->border : _drawing.GetBorder();
    for (float& side : border) {
        // The margin pushes the picture's edge outwards, so a border grows by as much. A side of 0
        // stays 0, or every sprite would seem to have a border.
        if (side > 0) side = side / kDrawingUnitsPerWorldUnit + kMargin / pixelsPerUnit;
    }
    return {std::move(image), topLeft, pixelsPerUnit, border};
}

}  // namespace hayloft
