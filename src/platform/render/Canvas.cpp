/*
 * Draws the world's frame into an offscreen surface, through the one graphics device that the
 * world holds.
 */
#include "platform/render/Canvas.h"

#include "platform/render/gl/GlGraphics.h"
#include "platform/system/Screen.h"

namespace hayloft {

Graphics& Canvas::Open() {
    // A device that the world already has is used as it is, so a second call makes no new surface.
    if (Graphics* graphics = World::Find<Graphics>()) return *graphics;
    return World::Provide<Graphics>(std::make_unique<GlGraphics>(GlSurface::Offscreen(Screen::WindowSize())));
}

DrawStats Canvas::Draw() {
    Graphics& graphics = Open();
    const DrawStats stats = graphics.Draw(Frame::Capture());
    graphics.Finish();
    return stats;
}

Pixels Canvas::Shot() {
    Draw();
    return Open().ReadPixels();
}

}  // namespace hayloft
