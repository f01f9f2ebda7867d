#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"

namespace hayloft {

// An armful of hay from the manger.
class Cow_HouseHay : public Puzzle_EatingFood {};

// A vegetable from the bucket.
class Cow_Veggies : public Puzzle_EatingFood {};

}  // namespace hayloft
