#pragma once

#include "touch/TouchObject_Swipe.h"
#include "touch/TouchStruct.h"

namespace hayloft {

// What the owner of a touch object can hear of it. `touches` are the frame's touches on that object.

class TouchObject;

class ITouchObject_Down {
public:
    virtual ~ITouchObject_Down() = default;
    virtual void OnTouch_Down(TouchObject* touchObject, const Touches& touches) = 0;
};

class ITouchObject_Up {
public:
    virtual ~ITouchObject_Up() = default;
    // Lifted inside the hit area.
    virtual void OnTouch_Up(TouchObject*, const Touches&) {}
    // Lifted outside it, or ended by hand.
    virtual void OnTouch_UpOutside(TouchObject*, const Touches&) {}
    // Follows either, except when the fingers were ended by hand.
    virtual void OnTouch_UpUniversal(TouchObject*, const Touches&) {}
};

class ITouchObject_Update {
public:
    virtual ~ITouchObject_Update() = default;
    // Every frame while held: the first for an object that follows the finger, the second for one that does not.
    virtual void OnTouch_DownMove_Update(TouchObject*, const Touches&) {}
    virtual void OnTouch_DownStay_Update(TouchObject*, const Touches&) {}
    // Gives the point that a dragged object goes to instead of the proposed one.
    virtual Vec3 OnTouch_DownPosition(TouchObject*, Vec3 newWorldPos) { return newWorldPos; }
};

class ITouchObject_Swipe {
public:
    virtual ~ITouchObject_Swipe() = default;
    virtual void OnTouch_Swipe(TouchObject* touchObject, TouchObject_Swipe::SWIPE_DIRECTION swipeDirection) = 0;
};

class ITouchObject_Lifter {
public:
    virtual ~ITouchObject_Lifter() = default;
    virtual void OnTouch_LifterUpdate(TouchObject* touchObject, Vec3 shift) = 0;
};

}  // namespace hayloft
