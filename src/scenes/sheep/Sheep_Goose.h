#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/shared/Wander.h"
#include "scenes/sheep/ISheep_Scissors.h"

namespace hayloft {

class ObjectPosition;
class ParticleSystem;
class Shake_Position;

// Waddles about at the right edge, and jumps at a tap or a snip.
class Sheep_Goose : public Puzzle_Object, public ISheep_Scissors {
public:
    static void Describe(Type<Sheep_Goose>& type);

    void OnScissors_Update(Vec3 scissorsPoint) override;
    // Does nothing while it is in the air.
    void SetJump();
    void SetMove(float delay) { _wander.SetMove(delay); }

protected:
    void init() override;
    void onTouch_Down(const Touches&) override { SetJump(); }

private:
    static constexpr Vec2 kPause{7, 14};

    // Lets no tap animation play: a tap makes it jump, and nothing more.
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys) { return std::nullopt; }
    void OnSkeletonAnim_AnimationStart();
    void OnJump_Complete();

    Ref<ParticleSystem> _particleSystem;
    Ref<Shake_Position> _shakePosition;
    Ref<ObjectPosition> _objectPosition;

    Wander _wander{{.speed = 0.1f, .pauses = kPause, .key = "run"}};
    bool _isJump = false;
};

}  // namespace hayloft
