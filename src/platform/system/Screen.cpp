#include "platform/system/Screen.h"

#include "platform/system/Letterbox.h"

namespace hayloft {

Screen::Screen(IntVec2 window, Rect safeArea) : _window(window), _size(PictureFor(window)) {
    // A notch over a border takes nothing from the picture.
    const Letterbox box(window, _size);
    _safeArea = Rect::Between(box.Clamped(safeArea.Min()), box.Clamped(safeArea.Max()));
}

IntVec2 Screen::PictureFor(IntVec2 window) {
    const IntVec2 shape = kNarrowestShape;
    if (window.x * shape.y >= window.y * shape.x) return window;
    return {window.x, std::max(1, static_cast<int>(std::lround(static_cast<float>(window.x * shape.y) / shape.x)))};
}

}  // namespace hayloft
