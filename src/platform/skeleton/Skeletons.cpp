/*
 * Acts in the Animation phase alone, and advances the puppets before the followers move, so that
 * these find the bones where this frame puts them.
 */
#include "platform/skeleton/Skeletons.h"

#include "platform/scene/Time.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace hayloft {

void Skeletons::Step(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    animations.ForEach([seconds = Time::Delta()](SkeletonAnimation& puppet) { puppet.Advance(seconds); });
    followers.ForEach([](BoneFollower& follower) { follower.Follow(); });
}

}  // namespace hayloft
