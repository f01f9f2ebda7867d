#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/bee/Bee_Host.h"

namespace hayloft {

class Bee_Honeycomb;
class Bee_Pot;
class ParticleSystem;

// The beekeeper. At each tap he squeezes one cell of his comb into the pot.
class Bee_Boy : public Bee_Host {
public:
    static void Describe(Type<Bee_Boy>& type);

    // False when he has one already.
    bool AddHoneycomb(Bee_Honeycomb* honeycomb);

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys defAnims);
    void OnSkeletonAnim_AnimationStart();

    Ref<ParticleSystem> _particleHoney;
    Ref<Bee_Pot> _pot;
    // At first the comb that is a piece, even while that waits in the panel.
    Ref<Bee_Honeycomb> _honeycomb;
    Ref<Transform> _honeycombPoint;
};

}  // namespace hayloft
