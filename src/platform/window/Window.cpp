#include "platform/window/Window.h"

#include <utility>

#include "platform/render/Font.h"
#include "platform/render/gl/GlGraphics.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/window/FrameClock.h"
#include "platform/window/WindowEvents.h"

namespace hayloft {
namespace {

constexpr int kUsualRefreshRate = 60;

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool IsOutOfSight(SDL_Window* window) {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// One touch is never seen as a click too, and the click that brings the window forward counts. SDL's hints are set
// before the sound opens on another thread, which reads hints of its own; setting one again to the same value is no
// change.
void ChooseInputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

}  // namespace

Window::Window(std::optional<IntVec2> size) {
    ChooseInputHints();
    _surface = GlSurface::OnDisplay(Application::ProductName().c_str(), size);
    SDL_GL_SetSwapInterval(1);
    // Otherwise a held key may call up an input method, or a tablet its keyboard.
    SDL_StopTextInput();
}

std::shared_ptr<const SdlVideo> Window::ReachDisplay() {
    ChooseInputHints();
    return GlSurface::ReachDesktop();
}

void Window::Attach() {
    World::Provide(std::make_unique<Screen>(_surface->Size()));
    auto graphics = std::make_unique<GlGraphics>(_surface);
    _graphics = graphics.get();
    World::Provide<Graphics>(std::move(graphics));
}

void Window::Run(World& world) {
    SDL_Window* const window = _surface->Handle();
    WindowEvents events(*_surface);
    FrameClock clock;
    bool isShown = false;
    while (!Application::IsQuitting()) {
        // The clock may sleep, so it goes first: the frame then sees the freshest touches.
        const float seconds = clock.Tick(RefreshRate(window));
        events.Poll();
        world.Step(seconds);
        World::Find<Graphics>()->Draw(Frame::Capture());
        SDL_GL_SwapWindow(window);
        // Made once the first picture is up, so that neither the launch nor a later frame has to wait for them.
        if (!std::exchange(isShown, true)) {
            World::Get<Font>();
            _graphics->CompileShaders();
        }
        while (IsOutOfSight(window) && !Application::IsQuitting()) events.Wait();
    }
}

}  // namespace hayloft
