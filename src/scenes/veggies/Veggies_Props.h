#pragma once

#include "motion/Object_Jelly.h"
#include "puzzle/eating/Puzzle_EatingFood.h"
#include "scenes/shared/FruitTree.h"

namespace hayloft {

// Hands an apple to every finger that presses it.
class Veggies_Tree : public AppleTree {};

// That apple.
class Veggies_TreeApple : public Puzzle_EatingFood {};

// The cottage's door, which wobbles at a knock.
class Veggies_Door : public Puzzle_Object {
protected:
    void onTouch_Down(const Touches&) override { _jelly->Play(); }
};

// Lives by its plugins.
class Veggies_Sun : public Puzzle_Object {};

}  // namespace hayloft
