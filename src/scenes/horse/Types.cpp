/*
 * Puts the horse scene's types into the registry that it is given, in three groups: the scene with
 * its animals and tree, the flowers with what belongs to them, and the girl with her flower
 * places.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/horse/Horse_Bee.h"
#include "scenes/horse/Horse_FlowerBee.h"
#include "scenes/horse/Horse_FlowerPool.h"
#include "scenes/horse/Horse_General.h"
#include "scenes/horse/Horse_Girl.h"
#include "scenes/horse/Horse_Girl_FlowerPoint.h"
#include "scenes/horse/Horse_Neighbours.h"
#include "scenes/horse/Horse_Worm.h"

namespace hayloft {

void RegisterHorseTypes(TypeRegistry& types) {
    types.Add<Horse_General, Horse_Horse, Horse_Bee, Horse_Worm, Horse_Rabbit, Horse_Tree, Horse_TreeApple>();
    types.Add<Horse_FlowersController, Horse_FlowerPool, Horse_Flower, Horse_FlowerBee, Horse_FlowerGrow>();
    types.Add<Horse_Girl, Horse_GirlPlugin_Flowers, Horse_Girl_FlowerPoint>();
}

}  // namespace hayloft
