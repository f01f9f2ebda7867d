#include "platform/system/Screen.h"

#include "platform/system/Letterbox.h"

namespace hayloft {
namespace {

// The other side of a picture of that shape, in whole pixels.
int Across(int side, int times, int per) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side * times) / static_cast<float>(per))));
}

}  // namespace

Screen::Screen(IntVec2 window, Rect safeArea) : _window(window), _size(PictureFor(window)) {
    // A notch over a border takes nothing from the picture.
    const Letterbox box(window, _size);
    _safeArea = Rect::Between(box.Clamped(safeArea.Min()), box.Clamped(safeArea.Max()));
}

IntVec2 Screen::PictureFor(IntVec2 window) {
    // The shapes are compared in whole numbers, so that a window of exactly the shape is taken whole.
    const IntVec2 narrow = kNarrowestShape;
    const IntVec2 wide = kWidestShape;
    if (window.x * narrow.y < window.y * narrow.x) return {window.x, Across(window.x, narrow.y, narrow.x)};
    if (window.x * wide.y > window.y * wide.x) return {Across(window.y, wide.x, wide.y), window.y};
    return window;
}

}  // namespace hayloft
