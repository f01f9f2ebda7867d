#pragma once

#include "platform/core/Math.h"
#include "platform/scene/World.h"

namespace hayloft {

// The picture's size in pixels, fixed for a run, and the window that it was chosen for. Screen points count from the
// picture's bottom-left corner.
class Screen : public Service {
public:
    // Every level is laid out to be played within a view of this shape, and shows more of itself on wider ones.
    static constexpr IntVec2 kNarrowestShape{4, 3};
    // The widest of the screens sold as 21:9 (3440x1440). A wider window shows no more: the levels' backgrounds end
    // just beyond it, and what sizes itself from the view would go on growing.
    static constexpr IntVec2 kWidestShape{43, 18};

    // The safe area is the part of the window that no notch covers.
    explicit Screen(IntVec2 window = {1280, 720}) : Screen(window, Rect::Between(Vec2(0), window)) {}
    Screen(IntVec2 window, Rect safeArea);

    // The whole window from the narrowest shape to the widest. A narrower one shows the picture at 4:3 across its
    // width, with a border above and below, as a tablet held upright does; a wider one, such as a 32:9 monitor, shows
    // it at the widest shape across its height, with a border left and right.
    static IntVec2 PictureFor(IntVec2 window);

    static IntVec2 Size() { return World::Get<Screen>()._size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // The window's size at the start. A drawing without a display takes it too, so that it has the same border.
    static IntVec2 WindowSize() { return World::Get<Screen>()._window; }
    // The part of the picture that no notch covers.
    static Rect SafeArea() { return World::Get<Screen>()._safeArea; }

private:
    IntVec2 _window;
    IntVec2 _size;
    Rect _safeArea;
};

}  // namespace hayloft
