#pragma once

#include "scenes/chicken/Chicken_Egg.h"

namespace hayloft {

// Gathers eggs for good, each in a place of its own, until it is full.
class Chicken_Bucket : public Puzzle_Object, public IChicken_Egg {
public:
    static void Describe(Type<Chicken_Bucket>& type);

    ObjectAnimator_Path* GetPath(Puzzle_Object*) override;
    void OnAnimatorPath_Complete(ObjectAnimator_Path*) override;

private:
    // The ways to the places that are still free.
    std::vector<Ref<ObjectAnimator_Path>> _paths;
};

}  // namespace hayloft
