#pragma once

// Those in the orchard who have little or no code of their own.

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/shared/FruitTree.h"

namespace hayloft {

// Base of the boy with the barrow and the boy with the spade.
class Tractor_Boy : public Puzzle_Object {};

// Waves at a tap, unless she is busy.
class Tractor_Girl : public Puzzle_Object {
protected:
    void init() override {
        _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Tractor_Girl::OnSkeletonAnim_TouchDown};
    }

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys) const {
        return _pluginSkeleton->GetPlayKey() == "idle" ? std::optional(keys) : std::nullopt;
    }
};

// The tree by the lane, which hands out the fruit.
class Tractor_Tree : public FruitTree {};

// A tree further off, which only sheds leaves.
class Tractor_BgTree : public LeafyPlant {};

// The donkey, the ladder and the sun live by their plugins.
class Tractor_Donkey : public Puzzle_Object {};
class Tractor_Stairs : public Puzzle_Object {};
class Tractor_Sun : public Puzzle_Object {};

}  // namespace hayloft
