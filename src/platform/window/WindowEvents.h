#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/system/Input.h"
#include "platform/system/Letterbox.h"

namespace hayloft {

class GlSurface;

// Hands what happens to a window on to the world's Input and Application. A press on the border around the picture is
// not the game's.
class WindowEvents {
public:
    explicit WindowEvents(const GlSurface& surface) : _surface(surface) {}

    // Takes all that has happened.
    void Poll();
    // Sleeps until something happens, and takes it.
    void Wait();

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    void Take(const SDL_Event& event);
    void TakeFinger(const SDL_TouchFingerEvent& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    // In window pixels, as the picture's letterbox takes them.
    Vec2 MousePoint(int x, int y) const;
    // `shares` run from 0 to 1 across the window, from its top-left corner.
    Vec2 WindowPixel(Vec2 shares) const;
    Letterbox Picture() const;

    const GlSurface& _surface;
    // The game knows a finger by its place here.
    std::array<std::optional<FingerKey>, Input::kMostFingers> _fingers;
};

}  // namespace hayloft
