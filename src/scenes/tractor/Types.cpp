/*
 * Adds the tractor scene's types to the registry that it is given. The headers are needed in full,
 * since the types are template arguments here, and some, such as Tractor_Tree and Tractor_Boy,
 * come from a header with another name.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/tractor/Tractor_BoyLeft.h"
#include "scenes/tractor/Tractor_BoyRight.h"
#include "scenes/tractor/Tractor_Bystanders.h"
#include "scenes/tractor/Tractor_General.h"
#include "scenes/tractor/Tractor_Hedgehog.h"
#include "scenes/tractor/Tractor_Tractor.h"
#include "scenes/tractor/Tractor_TractorCabine.h"
#include "scenes/tractor/Tractor_TractorPart.h"
#include "scenes/tractor/Tractor_TractorPart_Mask.h"
#include "scenes/tractor/Tractor_TractorTruck.h"
#include "scenes/tractor/Tractor_TreeFruit.h"
#include "scenes/tractor/Tractor_Veggetable.h"
#include "scenes/tractor/Tractor_VeggetablePool.h"
#include "scenes/tractor/Tractor_VeggiesController.h"

namespace hayloft {

// A new type of this scene has to be added to one of these lists as well.
// Tractor_TractorTruck_Path is not among them: the truck holds it by value in _paths.
void RegisterTractorTypes(TypeRegistry& types) {
    types.Add<Tractor_General, Tractor_VeggiesController, Tractor_Veggetable, Tractor_VeggetablePool>();
    types.Add<Tractor_Tractor, Tractor_TractorPart, Tractor_TractorPart_Mask>();
    types.Add<Tractor_TractorCabine, Tractor_TractorTruck>();
    types.Add<Tractor_Tree, Tractor_TreeFruit, Tractor_Hedgehog, Tractor_Boy, Tractor_BoyLeft, Tractor_BoyRight>();
    types.Add<Tractor_Girl, Tractor_Donkey, Tractor_Stairs, Tractor_Sun, Tractor_BgTree>();
}

}  // namespace hayloft
