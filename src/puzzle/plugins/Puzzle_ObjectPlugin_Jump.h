#pragma once

#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Eating;
class Puzzle_ObjectPlugin_SkeletonAnim;
class Shake_Position;
class TrackEntry;

// How high a tapped animal hops.
constexpr Vec2 kHopHeights{0.15f, 0.3f};

// A hopping animal is in the air for the first half of its animation.
float HopTime(const TrackEntry& animation);
// One hop of a random height.
void Hop(Shake_Position& shake, float time, Vec2 heights = kHopHeights);

// Makes its owner hop on the spot, and land with a wobble. The owner does not eat while it is in the air.
class Puzzle_ObjectPlugin_Jump : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Jump>& type);
    void CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const override;

    actionObjectPlugin OnObjectPlugin_JumpStart;
    actionObjectPlugin OnObjectPlugin_JumpComplete;

    // Plays the jump key and hops. The callback is one-shot.
    void Jump(actionObjectPlugin onActionComplete = nullptr);
    // The hop alone.
    void SetJump(float time);

private:
    void init() override;
    void OnSkeletonAnim_AnimationStart();
    void OnJump_Complete();

    Ref<Shake_Position> _shakePosition;
    Vec2 _timeRange{0.5f};
    Vec2 _amplitudeRange = kHopHeights;
    // The hop starts with the jump key's animation, whoever plays that, and takes its time from it.
    bool _usingAnimTime = true;
    std::string _jumpKey = "tap";
    std::string _idleKey = "idle";
    Ref<Puzzle_ObjectPlugin_Eating> _pluginEating;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _pluginSkeleton;
    actionObjectPlugin _onActionComplete;
    bool _isJump = false;
};

}  // namespace hayloft
