/*
 * Turns SDL's window, key, mouse and touch events into calls on the world's Input and on
 * Application. Mouse and finger positions both pass through WindowPixel, which gives surface
 * pixels with y counted upwards, and the letterbox then accepts or clamps them. A press must start
 * inside the picture, while moves and releases are clamped to it.
 */
#include "platform/window/WindowEvents.h"

#include "platform/render/gl/GlSurface.h"
#include "platform/system/Application.h"
#include "platform/system/Letterbox.h"
#include "platform/system/Screen.h"

namespace hayloft {

void WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

// Takes one event at most, so that the caller can look at the window again after each; a failed
// wait takes nothing.
void WindowEvents::Wait() {
    if (SDL_Event event; SDL_WaitEvent(&event)) Take(event);
}

void WindowEvents::Take(const SDL_Event& event) {
    Input& input = World::Get<Input>();
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            TakeWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
            break;
        case SDL_MOUSEMOTION:
            input.Move(Input::kMouse, Picture().Clamped(MousePoint(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (const auto point = Picture().Inside(MousePoint(event.button.x, event.button.y))) {
                input.Press(Input::kMouse, *point);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Clamped rather than tested, so that a drag let go over the border still ends.
            input.Release(Input::kMouse, Picture().Clamped(MousePoint(event.button.x, event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TakeFinger(event.tfinger);
            break;
    }
}

void WindowEvents::TakeFinger(const SDL_TouchFingerEvent& event) {
    // A finger on a touch pad is not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // A finger that comes down on a border gets no place, so none of it reaches the game.
    const Letterbox picture = Picture();
    const Vec2 pixel = WindowPixel({event.x, event.y});
    const std::optional key = FingerKey(event.touchId, event.fingerId);
    auto place = std::ranges::find(_fingers, key);
    if (place == _fingers.end() && event.type == SDL_FINGERDOWN && picture.Inside(pixel)) {
        // The lowest free place is taken: with fingers at 0 and 1, lifting the first frees 0 for
        // the next finger, while the other stays 1. With none free, the finger is ignored until it
        // comes down again.
        place = std::ranges::find(_fingers, std::optional<FingerKey>());
    }
    if (place == _fingers.end()) return;

    Input& input = World::Get<Input>();
    const int finger = static_cast<int>(place - _fingers.begin());
    const Vec2 point = picture.Clamped(pixel);
    if (event.type == SDL_FINGERDOWN) {
        *place = key;
        input.Press(finger, point);
    } else if (event.type == SDL_FINGERMOTION) {
        input.Move(finger, point);
    } else {
        place->reset();
        input.Release(finger, point);
    }
}

void WindowEvents::TakeWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Application::SetFocus(false);
        // Fingers still down lose their places, so their later moves and lifts are dropped until
        // they press anew.
        _fingers = {};
    }
}

Vec2 WindowEvents::MousePoint(int x, int y) const {
    IntVec2 size;
    SDL_GetWindowSize(_surface.Handle(), &size.x, &size.y);
    // The half aims at the middle of the pixel. In a window of 800 by 600 with a surface of 1600
    // by 1200, the mouse at (0, 0) gives (1, 1199).
    return WindowPixel((Vec2(x, y) + 0.5f) / Vec2(size));
}

Vec2 WindowEvents::WindowPixel(Vec2 shares) const {
    return Vec2(shares.x, 1 - shares.y) * Vec2(_surface.Size());
}

// Asked anew each time, since the window may have been resized.
Letterbox WindowEvents::Picture() const {
    return {_surface.Size(), Screen::Size()};
}

}  // namespace hayloft
