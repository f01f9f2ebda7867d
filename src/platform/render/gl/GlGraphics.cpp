/*
 * Uploads textures and draws frames with OpenGL. A blurred first view is rendered small and
 * softened before the window is touched; then the window is cleared and the views are laid over it
 * in order. The constructor sets blending and unpacking state that the uploads and the blur count
 * on. Draw leaves the window's framebuffer bound, which is where ReadPixels reads from.
 */
#include "platform/render/gl/GlGraphics.h"

#include "platform/core/Log.h"
#include "platform/system/Letterbox.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

// Below an eighth of their size the pictures of an atlas would run into each other.
constexpr int kMostLevels = 4;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Stops where a level would no longer be exactly half of the one before.
int LevelsFor(IntVec2 size) {
    int levels = 1;
    // A picture of 100 by 60 gets three levels, as 25 by 15 cannot be halved exactly.
    for (; levels < kMostLevels && size.x % 2 == 0 && size.y % 2 == 0; size /= 2) ++levels;
    return levels;
}

// Puts a band into each level of the bound texture, and returns the row below it.
int FillRows(int top, Pixels band, int levels) {
    const int bottom = top + band.Size().y;
    const GLenum format = band.Channels() == Pixels::kRgba ? GL_RGBA : GL_RED;
    // Halving here is many times faster than glGenerateMipmap on a software renderer.
    for (int level = 0; level < levels; ++level) {
        if (level > 0) band = band.Halved();
        // The shift is exact because `top` is a multiple of eight and there are at most four
        // levels: row 64 lands on row 8 of level 3.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, band.Size().x, band.Size().y, format, GL_UNSIGNED_BYTE,
                        band.Row(0));
    }
    return bottom;
}

}  // namespace

GlGraphics::GlGraphics(std::shared_ptr<GlSurface> surface) : _surface(std::move(surface)), _blur(Screen::Aspect()) {
    // For premultiplied colours: the source is added as it is, and what lies below is dimmed by
    // its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are packed without padding. The default alignment of 4 would skew one-channel pictures
    // whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

unsigned GlGraphics::Upload(IntVec2 size, const PixelBands& bands) {
    // The first band is fetched before the texture is made, because its channels decide the
    // format.
    Pixels band = bands();
    const bool isRgba = band.Channels() == Pixels::kRgba;
    const int levels = LevelsFor(size);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, isRgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    // Asks for bands until the rows reach the full height, so together they must cover it exactly.
    for (int top = FillRows(0, std::move(band), levels); top < size.y;) top = FillRows(top, bands(), levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reading red for every channel turns an opacity of 0.5 into (0.5, 0.5, 0.5, 0.5), which is
    // premultiplied white.
    if (!isRgba) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // A refusal is logged, not thrown, and the handle is returned all the same.
    if (glGetError() != GL_NO_ERROR) Log::Error("The graphics driver refuses a picture of {}x{}", size.x, size.y);
    return texture;
}

void GlGraphics::CompileShaders() const {
    _quads.CompileShaders();
    _blur.CompileShaders();
}

DrawStats GlGraphics::Draw(const Frame& frame) {
    DrawStats stats;
    GlQuads::Placement placement{_blur.Size(), Rect::Between(Vec2(0), _blur.Size())};
    const auto draw = [&](const DrawList& view, float shareOfScreen) {
        _quads.Draw(view, *this, placement);
        stats.drawCalls += static_cast<int>(view.Batches().size());
        stats.screens += view.Coverage() * shareOfScreen;
    };

    // This must come before BeginScreen, since it changes the framebuffer and the viewport. A
    // blurred frame needs at least one view.
    if (frame.blur > 0) {
        const Vec2 shrink = Vec2(_blur.Size()) / Vec2(Screen::Size());
        _blur.Begin();
        Clear(frame.background);
        draw(frame.views.front(), shrink.x * shrink.y);
        _blur.Soften();
        stats.drawCalls += GlBlur::kSofteningPasses + 1;
        // With a small picture a quarter of the screen each way, the two passes cost 2/16 of a
        // screen and showing it costs a whole one: 1.125.
        stats.screens += GlBlur::kSofteningPasses * shrink.x * shrink.y + 1;
    }
    placement = {_surface->Size(), BeginScreen(frame)};
    for (const DrawList& view : frame.views) {
        // Compared by address, so that no view but the first is blurred.
        const float blur = &view == &frame.views.front() ? frame.blur : 0;
        // At full blur the sharp view would be covered completely, so it is skipped. In between,
        // the blurred picture is mixed over it.
        if (blur < 1) draw(view, 1);
        if (blur > 0) _blur.Show(blur);
    }
    return stats;
}

Pixels GlGraphics::ReadPixels() {
    Pixels pixels(_surface->Size());
    glReadPixels(0, 0, pixels.Size().x, pixels.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
    // OpenGL delivers the bottom row first, and Pixels keeps the top row first.
    pixels.TurnUpsideDown();
    return pixels;
}

Rect GlGraphics::BeginScreen(const Frame& frame) const {
    const Rect area = Letterbox(_surface->Size(), Screen::Size()).Area();
    const IntVec2 corner = area.Min();
    const IntVec2 size = area.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
    if (size != _surface->Size()) {
        Clear(frame.border);
        // glClear ignores the viewport, so the scissor is what keeps the background off the
        // border. The border is cleared before it, over the whole window.
        glScissor(corner.x, corner.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    Clear(frame.background);
    // Left on, the scissor would also cut off later drawing and the next clearing of the border.
    glDisable(GL_SCISSOR_TEST);
    return area;
}

}  // namespace hayloft
