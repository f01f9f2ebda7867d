#pragma once

#include "scenes/chicken/Chicken_Egg.h"

namespace hayloft {

// The nest. It holds one egg, and then its chick until that runs off.
class Chicken_Hay : public Puzzle_Object, public IChicken_Egg {
public:
    static void Describe(Type<Chicken_Hay>& type);
    void Check(ContentCheck& check) const override;

    ObjectAnimator_Path* GetPath(Puzzle_Object* puzzleObject) override;
    void OnAnimatorPath_Complete(ObjectAnimator_Path*) override;
    void OnEgg_TouchDown();
    void OnChick_HideStart() { _collectObject = nullptr; }

private:
    Ref<ObjectPool> _poolChicks;
    // Its last point is where the egg lies.
    Ref<ObjectAnimator_Path> _path;
    Ref<Puzzle_Object> _collectObject;
};

}  // namespace hayloft
