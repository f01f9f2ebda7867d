#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"
#include "scenes/shared/FruitTree.h"

namespace hayloft {

// A tree of the pasture.
class Sheep_Tree : public FruitTree {};

// Its fruit, which grows the sheep's wool back.
class Sheep_TreeFruit : public Puzzle_EatingFood {};

}  // namespace hayloft
