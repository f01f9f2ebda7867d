/*
 * Adds the shared scene components to the given registry in one call, so a type missing from the
 * list is not registered here.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/shared/FruitTree.h"
#include "scenes/shared/GroundShadow.h"
#include "scenes/shared/LeafyPlant.h"
#include "scenes/shared/PooledObject.h"
#include "scenes/shared/RewardItem.h"
#include "scenes/shared/Sprout.h"

namespace hayloft {

void RegisterSharedSceneTypes(TypeRegistry& types) {
    types.Add<LeafyPlant, FoodSource, FruitTree, AppleTree, GroundShadow, PooledObject, RewardItem, Sprout>();
}

}  // namespace hayloft
