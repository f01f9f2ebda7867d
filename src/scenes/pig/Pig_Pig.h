#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class ParticleSystem;
class Pig_PigMuds;
class Puzzle_ObjectPlugin_Jump;

// A pig in the wallow. A tap makes it jump and land one spot muddier, until it is muddy all over.
class Pig_Pig : public Puzzle_Object {
public:
    static void Describe(Type<Pig_Pig>& type);

    // Takes that much dirt off. False when there was none.
    bool SetCleaning(float amount);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    // Lets no tap animation play: a tap makes it jump, or wobble when it is muddy all over.
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys) { return std::nullopt; }
    void OnJump_Complete();

    Ref<ParticleSystem> _particleMud;
    Ref<Pig_PigMuds> _muds;
    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
};

// The sow.
class Pig_Pig_Big : public Pig_Pig {};

// Her piglet.
class Pig_Pig_Kid : public Pig_Pig {};

}  // namespace hayloft
