#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/SdlHandles.h"

namespace hayloft {

// An SDL window with a current OpenGL ES 3 context. The makers throw when there is no display or no such context.
class GlSurface {
public:
    // Without a size it fills the screen.
    static std::shared_ptr<GlSurface> OnDisplay(const char* title, std::optional<IntVec2> size);
    static std::shared_ptr<GlSurface> Offscreen(IntVec2 size);

    SDL_Window* Handle() const { return _window.get(); }
    // In pixels, as it is now.
    IntVec2 Size() const;

private:
    // Keeps SDL's video running for as long as the window needs it.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void Open(const char* title, IntVec2 size, Uint32 flags);

    Video _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
};

}  // namespace hayloft
