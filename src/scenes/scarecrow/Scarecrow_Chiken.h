#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;
class Scarecrow_ChikenMove;

// A chicken that walks to and fro and pecks, hops at a tap, and runs from the scarecrow.
class Scarecrow_Chiken : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Chiken>& type);

    // Sets off after the delay, or after a random pause when that is negative.
    void Walk(float delay);
    void Scared();

protected:
    void init() override;
    void setCollect_Complete() override;

private:
    void Flee();
    // Plays "walk" as fast as it covers the ground, up to a brisk step when it flees.
    void Stride();
    void SetPace(float pace) { _pluginSkeleton->Skeleton().SetTimeScale(pace); }

    void OnWalk_Start();
    void OnWalk_Complete();
    void OnAnimation_EatStart() {}
    void OnAnimation_EatComplete();
    void OnScared_Start() { Stride(); }
    void OnScared_Complete();
    void OnObjectPlugin_JumpStart(Puzzle_ObjectPlugin*);
    void OnObjectPlugin_JumpComplete(Puzzle_ObjectPlugin*);
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);

    Ref<Scarecrow_ChikenMove> _move;
    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
    // From a fright until it walks again.
    bool _isScared = false;
    bool _isTapAnim = false;
    // How far "walk" carries it in a second, at a scale of 1.
    float _strideSpeed = 0.112f;
};

}  // namespace hayloft
