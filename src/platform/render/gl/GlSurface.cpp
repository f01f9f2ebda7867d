/*
 * Opens SDL windows with an OpenGL ES 3 context, on the desktop or offscreen. Both makers set the
 * hints for the video driver first, then construct the GlSurface, whose _video member starts SDL's
 * video or joins the running one, and only then call Open. The order matters because the driver
 * hint is read when the video starts. On destruction the context goes before the window, and the
 * window before its share of the video.
 */
#include "platform/render/gl/GlSurface.h"

#include <stdexcept>
#include <string>

#include "platform/core/StandardErrorMute.h"

namespace hayloft {
namespace {

constexpr IntVec2 kSmallestWindow{160, 120};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void PrepareDesktop() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");

    // Without a graphics driver Xlib would end the program before SDL can tell us what is wrong.
    using Handler = int (*)(void* display, void* error);
    // Looked up at run time, so a system without this library just skips the step. The handle is
    // kept for the life of the program.
    static void* const xlib = SDL_LoadObject("libX11.so.6");
    if (void* setHandler = xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr) {
        reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
    }
#endif
}

}  // namespace

std::shared_ptr<const SdlVideo> SdlVideo::Share() {
    // Weak, so that the holders alone decide how long the video runs. Once the last is gone, the
    // next call starts it again.
    static std::weak_ptr<const SdlVideo> running;
    std::shared_ptr<const SdlVideo> video = running.lock();
    if (!video) running = video = std::make_shared<const SdlVideo>();
    return video;
}

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

std::shared_ptr<GlSurface> GlSurface::OnDisplay(const char* title, std::optional<IntVec2> size) {
    PrepareDesktop();
    const StandardErrorMute mute;
    auto surface = std::make_shared<GlSurface>();
    SDL_DisplayMode desktop{};
    if (!size && SDL_GetDesktopDisplayMode(0, &desktop) != 0) Fail("There is no screen to fill");
    surface->Open(title, size.value_or(IntVec2(desktop.w, desktop.h)),
                  SDL_WINDOW_ALLOW_HIGHDPI | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP));
    SDL_SetWindowMinimumSize(surface->Handle(), kSmallestWindow.x, kSmallestWindow.y);
    return surface;
}

std::shared_ptr<const SdlVideo> GlSurface::ReachDesktop() {
    PrepareDesktop();
    const StandardErrorMute mute;
    return SdlVideo::Share();
}

std::shared_ptr<GlSurface> GlSurface::Offscreen(IntVec2 size) {
    // Override priority beats an SDL_VIDEODRIVER in the environment. If the video already runs,
    // the hint does not change its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so Ctrl+C must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto surface = std::make_shared<GlSurface>();
    // The driver is chosen by now. Without the reset, a later start of the video for the desktop
    // would go offscreen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    surface->Open("", size, SDL_WINDOW_HIDDEN);
    return surface;
}

IntVec2 GlSurface::Size() const {
    IntVec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void GlSurface::Open(const char* title, IntVec2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context) Fail("OpenGL ES 3 is not available");
}

}  // namespace hayloft
