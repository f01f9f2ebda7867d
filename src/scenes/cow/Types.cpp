/*
 * Enters the cow scene's classes in the registry that the caller passes in. Add takes them as
 * template arguments, so each class needs its header included above and its name in one of the
 * lists.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/cow/Cow_Buckets.h"
#include "scenes/cow/Cow_Bug.h"
#include "scenes/cow/Cow_Cow.h"
#include "scenes/cow/Cow_CowUdder.h"
#include "scenes/cow/Cow_Duck.h"
#include "scenes/cow/Cow_Flower.h"
#include "scenes/cow/Cow_Food.h"
#include "scenes/cow/Cow_General.h"
#include "scenes/cow/Cow_House.h"
#include "scenes/cow/Cow_Neighbours.h"
#include "scenes/cow/Cow_Pool.h"

namespace hayloft {

void RegisterCowTypes(TypeRegistry& types) {
    types.Add<Cow_General, Cow_Cow, Cow_CowUdder, Cow_Bull, Cow_Cat, Cow_Mouse, Cow_Duck, Cow_Bug>();
    types.Add<Cow_MilkBucket, Cow_WaterBucket, Cow_VeggiesBucket, Cow_Veggies, Cow_Flower, Cow_FlowerGrow>();
    types.Add<Cow_HouseFront, Cow_HouseBack, Cow_HouseRoof, Cow_HouseHay, Cow_Pool, Cow_PoolFlower, Cow_Bush>();
}

}  // namespace hayloft
