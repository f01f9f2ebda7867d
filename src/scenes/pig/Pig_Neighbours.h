#pragma once

#include "motion/Object_Jelly.h"
#include "scenes/shared/LeafyPlant.h"

namespace hayloft {

// A tree beyond the fence, which wobbles and sheds leaves at a tap.
class Pig_BgTree : public LeafyPlant {};

// A bush that does the same.
class Pig_Bush : public LeafyPlant {};

// The kennel, which wobbles at a tap.
class Pig_DogHouse : public Puzzle_Object {
protected:
    void onTouch_Down(const Touches&) override { _jelly->Play(); }
};

// Chatters and eats on the oak's low bough, by its plugins.
class Pig_Squirell : public Puzzle_Object {};

}  // namespace hayloft
