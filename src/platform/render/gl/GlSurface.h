#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/SdlHandles.h"

namespace hayloft {

// Keeps SDL's video running while it exists. The first reaches the display, and throws when there is none.
class SdlVideo {
public:
    // The one that runs, or a new one. A window shares the video that reached the display, so that it starts nothing
    // of SDL's again while the sound opens on another thread.
    static std::shared_ptr<const SdlVideo> Share();

    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// An SDL window with a current OpenGL ES 3 context. The makers throw when there is no display or no such context.
class GlSurface {
public:
    // Without a size it fills the screen.
    static std::shared_ptr<GlSurface> OnDisplay(const char* title, std::optional<IntVec2> size);
    static std::shared_ptr<GlSurface> Offscreen(IntVec2 size);
    // SDL's video on the desktop's display, for as long as the result lives.
    static std::shared_ptr<const SdlVideo> ReachDesktop();

    SDL_Window* Handle() const { return _window.get(); }
    // In pixels, as it is now.
    IntVec2 Size() const;

private:
    void Open(const char* title, IntVec2 size, Uint32 flags);

    std::shared_ptr<const SdlVideo> _video = SdlVideo::Share();
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
};

}  // namespace hayloft
