/*
 * Adds the classes of the hen yard to the type registry in one call. The interfaces IChicken_Girl
 * and IChicken_Egg are left out, as is Chicken_Chick, which stands in the list through its two
 * subclasses. Chicken_Chicken is both a base and an entry of its own.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/chicken/Chicken_Bird.h"
#include "scenes/chicken/Chicken_Bucket.h"
#include "scenes/chicken/Chicken_ChickEgg.h"
#include "scenes/chicken/Chicken_Chicken.h"
#include "scenes/chicken/Chicken_Egg.h"
#include "scenes/chicken/Chicken_Flock.h"
#include "scenes/chicken/Chicken_General.h"
#include "scenes/chicken/Chicken_Girl.h"
#include "scenes/chicken/Chicken_Hay.h"
#include "scenes/chicken/Chicken_Neighbours.h"

namespace hayloft {

void RegisterChickenTypes(TypeRegistry& types) {
    types.Add<Chicken_General, Chicken_Girl, Chicken_Chicken, Chicken_Chicken1, Chicken_Chicken2>();
    types.Add<Chicken_ChickenChick, Chicken_ChickenCock, Chicken_Bird, Chicken_Chick1, Chicken_Chick2>();
    types.Add<Chicken_ChickenEgg, Chicken_Egg, Chicken_Hay, Chicken_Bucket, Chicken_ChickEgg>();
    types.Add<Chicken_Dog, Chicken_Duck, Chicken_House, Chicken_Sun>();
}

}  // namespace hayloft
