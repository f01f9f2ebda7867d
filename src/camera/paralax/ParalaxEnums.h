#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Random.h"

namespace hayloft {

// The enumerations that the parallax components share.
class ParalaxEnums : public Component {
public:
    NAMED_MEMBER_ENUM(AXIS_DIRECTION, x, y, xy, none);
    // Which of a setting's two companions counts: its single value or its range.
    NAMED_MEMBER_ENUM(VALUE_TYPE, none, single, range);
    NAMED_MEMBER_ENUM(HIDE_ITEM_ACTION, set_pool, set_disable, none = 99);
    NAMED_MEMBER_ENUM(ITEM_ALLIGN, none, center, start, end);
    NAMED_MEMBER_ENUM(ITEM_STACK_UPDATE, none, remove, distance_change);
    NAMED_MEMBER_ENUM(CAMERA_TYPE, main, ui, custome);

    // The axis is 0 for x and 1 for y.
    static bool Includes(AXIS_DIRECTION direction, int axis) {
        return direction == AXIS_DIRECTION::xy || static_cast<int>(direction) == axis;
    }

    // A range is drawn from anew at every use.
    static float Value(VALUE_TYPE type, float single, Vec2 range) {
        if (type == VALUE_TYPE::none) return 0;
        return type == VALUE_TYPE::single ? single : Random::Range(range);
    }
};

}  // namespace hayloft
