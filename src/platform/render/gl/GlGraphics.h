#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/GlBlur.h"
#include "platform/render/gl/GlQuads.h"
#include "platform/render/gl/GlSurface.h"

namespace hayloft {

// Draws the world's screen with OpenGL ES 3, as large as the surface allows and with the main camera's border where
// their shapes differ.
// What it makes on the device goes with the surface's context.
class GlGraphics : public Graphics {
public:
    explicit GlGraphics(std::shared_ptr<GlSurface> surface);

    unsigned Upload(IntVec2 size, const PixelBands& bands) override;
    void Release(unsigned handle) override { glDeleteTextures(1, &handle); }
    DrawStats Draw(const Frame& frame) override;
    void Finish() override { glFinish(); }
    Pixels ReadPixels() override;
    // Otherwise each shader is compiled when it first draws.
    void CompileShaders() const;

private:
    // Gives the picture's part of the surface.
    Rect BeginScreen(const Frame& frame) const;

    std::shared_ptr<GlSurface> _surface;
    GlQuads _quads;
    GlBlur _blur;
};

}  // namespace hayloft
