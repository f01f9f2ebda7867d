#pragma once

#include "platform/core/Math.h"

namespace hayloft {

// Something that answers the scissors. Both operations are given the tip's place in the world.
class ISheep_Scissors {
public:
    virtual ~ISheep_Scissors() = default;
    // Whether it would take a snip now.
    virtual bool OnScissors_Check(Vec3 /*scissorsPoint*/) { return true; }
    // The blades have closed on it.
    virtual void OnScissors_Update(Vec3 scissorsPoint) = 0;
};

}  // namespace hayloft
