#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/eating/Puzzle_EatingFood.h"

namespace hayloft {

class ObjectPool;

// The patch by the oak's roots, which hands a mushroom to every finger that presses it.
class Pig_Mushrooms : public Puzzle_Object {
public:
    static void Describe(Type<Pig_Mushrooms>& type);

protected:
    void setCollect_Complete() override { SetTouchable(true); }
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolMushrooms;
};

// One that has been picked.
class Pig_Mushroom : public Puzzle_EatingFood {};

}  // namespace hayloft
