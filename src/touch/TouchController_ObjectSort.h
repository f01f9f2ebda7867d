#pragma once

#include "touch/TouchController_TouchesStruct.h"

namespace hayloft {

// Leaves each new finger to one of the objects under it: the front-most or the nearest, and of equals the one that
// was registered last.
class TouchController_ObjectSort : public Component {
public:
    NAMED_MEMBER_ENUM(OBJECT_RETURN_MODE, all, z_order_front, distance_min);

    static void Describe(Type<TouchController_ObjectSort>& type);

    virtual void OnTouch_Move(const PositionStruct& /*previous*/, const PositionStruct& /*current*/) {}
    virtual void OnTouch_End_ListSort(TouchBatch& /*inside*/, TouchBatch& /*outside*/) {}
    // Removes the losers, which are not told, and leaves each winner the first finger that it won.
    virtual void OnTouch_Began_ListSort(TouchBatch& batch);

private:
    OBJECT_RETURN_MODE objectReturnMode = OBJECT_RETURN_MODE::z_order_front;
};

}  // namespace hayloft
