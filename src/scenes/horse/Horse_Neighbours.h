#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"
#include "scenes/shared/FruitTree.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;

// The horse or its foal. It eats flowers and apples, by its plugins.
class Horse_Horse : public Puzzle_Object {};

// Jumps at a tap, and takes no other until it has landed.
class Horse_Rabbit : public Puzzle_Object {
public:
    static void Describe(Type<Horse_Rabbit>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
};

// Hands an apple to every finger that presses it.
class Horse_Tree : public AppleTree {};

// An apple from the tree.
class Horse_TreeApple : public Puzzle_EatingFood {};

}  // namespace hayloft
