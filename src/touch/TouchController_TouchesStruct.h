#pragma once

#include <vector>

#include "touch/TouchObject.h"

namespace hayloft {

// One object with the frame's touches on it.
struct TouchController_TouchesStruct {
    TouchController_TouchesStruct(TouchObject* object, const Touch& touch) : touches{touch}, touchObject(object) {}
    TouchController_TouchesStruct(TouchObject* object, int fingerID) : touchObject(object) { AddTouch(fingerID); }

    void AddTouch(const Touch& touch) { touches.push_back(touch); }
    void AddTouch(int fingerID) { AddTouch(GetTouch(fingerID)); }
    // A release by that finger, whose position is the object's in the world.
    Touch GetTouch(int fingerID) const {
        return {fingerID, touchObject->MoveTransform().Position(), TouchPhase::Ended};
    }

    Touches touches;
    Ref<TouchObject> touchObject;
};

// In the order the objects were registered.
using TouchBatch = std::vector<TouchController_TouchesStruct>;

}  // namespace hayloft
