/*
 * Makes the component types of the insects scene known to the type registry in a single call.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/insects/Insects_BgGrass.h"
#include "scenes/insects/Insects_Flyers.h"
#include "scenes/insects/Insects_General.h"
#include "scenes/insects/Insects_Hoppers.h"
#include "scenes/insects/Insects_InsectPool.h"
#include "scenes/insects/Insects_Insect_Bug.h"
#include "scenes/insects/Insects_Insect_Caterpillar.h"
#include "scenes/insects/Insects_Insect_Snail.h"
#include "scenes/insects/Insects_Insect_SnailLeaf.h"
#include "scenes/insects/Insects_InsectsController.h"
#include "scenes/insects/Insects_VegetablePart.h"
#include "scenes/insects/Insects_VeggiesController.h"

namespace hayloft {

// A new component type needs both its header above and its name in one of these lists. Each
// critter is listed by itself, beside the base Insects_Insect. Insects_Eater has no entry of its
// own; the snail names it as a base in Describe.
void RegisterInsectsTypes(TypeRegistry& types) {
    types.Add<Insects_General, Insects_VeggiesController, Insects_Vegetable, Insects_VegetablePart, Insects_BgGrass>();
    types.Add<Insects_InsectsController, Insects_InsectRow, Insects_InsectWay, Insects_InsectPool, Insects_Insect>();
    types.Add<Insects_Insect_Bee, Insects_Insect_Butterfly, Insects_Insect_Bird>();
    types.Add<Insects_Insect_Bug, Insects_Insect_Chick, Insects_Insect_Hedgehog>();
    types.Add<Insects_Insect_Worm, Insects_Insect_Snail, Insects_Insect_SnailLeaf, Insects_Insect_Caterpillar>();
}

}  // namespace hayloft
