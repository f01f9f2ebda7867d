#pragma once

#include "platform/core/Math.h"
#include "platform/scene/World.h"

namespace hayloft {

// The picture's size in pixels, fixed for a run. Screen points count from its bottom-left corner.
class Screen : public Service {
public:
    explicit Screen(IntVec2 size = {1280, 720}) : Screen(size, Rect::Between(Vec2(0), size)) {}
    Screen(IntVec2 size, Rect safeArea) : _size(size), _safeArea(safeArea) {}

    static IntVec2 Size() { return World::Get<Screen>()._size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // The part that no notch covers.
    static Rect SafeArea() { return World::Get<Screen>()._safeArea; }

private:
    IntVec2 _size;
    Rect _safeArea;
};

}  // namespace hayloft
