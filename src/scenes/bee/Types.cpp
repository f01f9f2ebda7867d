/*
 * Registers the bee scene's types in one function, and the three calls together make up a single
 * list. The bases Bee_Host and Bee_Nest are not in it: derived types name their base in their own
 * Describe. A class added to the scene's list also needs its header here.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/bee/Bee_Animals.h"
#include "scenes/bee/Bee_Bee.h"
#include "scenes/bee/Bee_BeesController.h"
#include "scenes/bee/Bee_BeesLayer.h"
#include "scenes/bee/Bee_BeesPoint.h"
#include "scenes/bee/Bee_Boy.h"
#include "scenes/bee/Bee_Garden.h"
#include "scenes/bee/Bee_General.h"
#include "scenes/bee/Bee_Honeycomb.h"
#include "scenes/bee/Bee_Honeycomb_Cell.h"
#include "scenes/bee/Bee_House.h"
#include "scenes/bee/Bee_Nest.h"
#include "scenes/bee/Bee_Pot.h"
#include "scenes/bee/Bee_PotHoney.h"

namespace hayloft {

void RegisterBeeTypes(TypeRegistry& types) {
    types.Add<Bee_General, Bee_BeesController, Bee_BeesLayer, Bee_BeesPoint, Bee_Bee, Bee_Hive, Bee_House>();
    types.Add<Bee_HouseHoneycomb, Bee_Honeycomb, Bee_Honeycomb_Cell, Bee_Boy, Bee_Pot, Bee_PotCap, Bee_PotHoney>();
    types.Add<Bee_Calf, Bee_Dog, Bee_Rabbit, Bee_Flower, Bee_BerryGrass, Bee_Berry, Bee_BgTree, Bee_Sun>();
}

}  // namespace hayloft
