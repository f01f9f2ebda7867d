#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace hayloft {

// Where the screen's picture shows in a window of another shape: centred, as large as it fits in whole pixels, with
// a border on the two other sides. Window points are pixels from the window's bottom-left corner.
class Letterbox {
public:
    Letterbox(IntVec2 window, IntVec2 picture);

    // The picture's part of the window.
    Rect Area() const { return _area; }
    // The screen point under a window point, or none on a border: a press there is not the game's.
    std::optional<Vec2> Inside(Vec2 point) const;
    // The same for a finger that is already down. Off the picture it holds on at the nearest edge, so that what it
    // drags stays in sight.
    Vec2 Clamped(Vec2 point) const;

private:
    Vec2 _picture;
    Rect _area;
};

}  // namespace hayloft
