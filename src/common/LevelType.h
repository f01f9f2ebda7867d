#pragma once

#include "platform/core/NamedEnum.h"

namespace hayloft {

// The screens of the game. Loading EXIT quits it.
NAMED_ENUM(LEVEL_TYPE, EXIT = 0, Preloader = 1, Menu = 10, Horse = 20, Scarecrow = 30, Cow = 40, Veggies = 50,
           Insects = 60, Sheep = 70, Pig = 80, Tractor = 90, Chicken = 100, Bee = 110, RANDOM = 1000);

}  // namespace hayloft
