/*
 * Adds the types of the kitchen garden to the registry that it is given, with one call for each
 * group.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/veggies/Veggies_Bucket.h"
#include "scenes/veggies/Veggies_Cherry.h"
#include "scenes/veggies/Veggies_General.h"
#include "scenes/veggies/Veggies_Girl.h"
#include "scenes/veggies/Veggies_Pets.h"
#include "scenes/veggies/Veggies_Props.h"
#include "scenes/veggies/Veggies_Snail.h"
#include "scenes/veggies/Veggies_Veggies.h"
#include "scenes/veggies/Veggies_VeggiesSeed.h"
#include "scenes/veggies/Veggies_Wateringcan.h"

namespace hayloft {

// One header may bring several types: Veggies_Pets.h has the pet, the cat and the rabbit. Each is
// named here by itself, so including a header is not enough to register a class in it.
void RegisterVeggiesTypes(TypeRegistry& types) {
    types.Add<Veggies_General, Veggies_Girl, Veggies_Wateringcan, Veggies_Bucket>();
    types.Add<Veggies_Veggies, Veggies_VeggiesGrow, Veggies_VeggiesSeed>();
    types.Add<Veggies_Veggies_Cabbage, Veggies_Veggies_Carrot, Veggies_Veggies_Pumpkin, Veggies_Veggies_Raddish>();
    types.Add<Veggies_Snail, Veggies_Pet, Veggies_Cat, Veggies_Rabbit>();
    types.Add<Veggies_Cherry, Veggies_Tree, Veggies_TreeApple, Veggies_Door, Veggies_Sun>();
}

}  // namespace hayloft
