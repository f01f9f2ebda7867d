#pragma once

#include "platform/scene/Roster.h"

namespace hayloft {

class BoneFollower;
class SkeletonAnimation;

// Moves the live puppets on in each frame, and then the objects that follow their bones.
class Skeletons : public Service {
public:
    void Step(FramePhase phase) override;

    Roster<SkeletonAnimation> animations;
    Roster<BoneFollower> followers;
};

}  // namespace hayloft
