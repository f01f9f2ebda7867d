#pragma once

#include "scenes/tractor/Tractor_Bystanders.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Eating;
class Tractor_VeggiesController;

// The boy with the spade. A tap makes him dig, and after each dig a vegetable comes up in a free bed.
class Tractor_BoyRight : public Tractor_Boy {
public:
    static void Describe(Type<Tractor_BoyRight>& type);

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);
    void OnSkeletonAnim_AnimationComplete();

    Ref<ParticleSystem> _particleMud;
    Ref<Tractor_VeggiesController> _veggiesController;
    // He is digging.
    bool _isGrow = false;
    Ref<Puzzle_ObjectPlugin_Eating> _puginEating;
};

}  // namespace hayloft
