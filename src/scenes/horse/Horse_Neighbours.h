#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"
#include "scenes/shared/FruitTree.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;

// The horse or its foal. It eats flowers and apples, by its plugins.
class Horse_Horse : public Puzzle_Object {};

// Jumps at a tap, and takes no other until it has landed. Its shadow stays on the ground and shrinks the higher it is.
class Horse_Rabbit : public Puzzle_Object {
public:
    static void Describe(Type<Horse_Rabbit>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    void OnFrame() override;

    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
    // What the hop lifts, and the shadow that it leaves behind.
    Ref<Transform> _body;
    Ref<Transform> _shadow;
};

// Hands an apple to every finger that presses it.
class Horse_Tree : public AppleTree {};

// An apple from the tree.
class Horse_TreeApple : public Puzzle_EatingFood {};

}  // namespace hayloft
