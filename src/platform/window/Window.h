#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"

namespace hayloft {

class GlGraphics;
class GlSurface;
class SdlVideo;
class World;

// The game's window: it feeds a world with the user's input and shows it, at the pace of the display.
class Window {
public:
    // Without a size it fills the screen. Throws when there is no display or no OpenGL ES 3.
    explicit Window(std::optional<IntVec2> size);

    // Reaches the display, and keeps SDL's video running while the result lives; throws when there is no display.
    // The game does this before it starts a thread of its own: on the way SDL may start a message bus in a child
    // process, and a child forked while another thread holds a lock waits on it for ever. The address sanitizer's
    // allocator is such a lock.
    static std::shared_ptr<const SdlVideo> ReachDisplay();

    // Gives a new world its screen and its graphics device.
    void Attach();
    // Runs frames until the game quits or the window is closed.
    void Run(World& world);

private:
    std::shared_ptr<GlSurface> _surface;
    GlGraphics* _graphics = nullptr;  // The world's, once attached.
};

}  // namespace hayloft
