#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/sheep/ISheep_Scissors.h"

namespace hayloft {

class ParticleSystem;
class Puzzle_EatingPiece;
class Puzzle_ObjectPlugin_Eating;
class Puzzle_ObjectPlugin_Move;
class Shake_Position;
class Sheep_Chiken;
class Sheep_SheepWools;

// Every snip shortens her wool and every bite grows it. A snip, or the hop of a tap, sends her running.
class Sheep_Sheep : public Puzzle_Object, public ISheep_Scissors {
public:
    static void Describe(Type<Sheep_Sheep>& type);

    bool OnScissors_Check(Vec3 scissorsPoint) override;
    void OnScissors_Update(Vec3 scissorsPoint) override;
    // Only once the hen has been placed.
    void Move();

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys defAnims);
    void OnSkeletonAnim_AnimationStart();
    void OnJump_Complete();
    void OnMove_Complete();
    void OnPluginEating_BiteComplete(Puzzle_EatingPiece* piece);

    Ref<Sheep_Chiken> _chiken;
    Ref<ParticleSystem> _particleSystem;
    Ref<Shake_Position> _shakePosition;
    Ref<Sheep_SheepWools> _wools;
    Ref<Puzzle_ObjectPlugin_Eating> _pluginEating;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
};

}  // namespace hayloft
