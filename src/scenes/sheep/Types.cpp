/*
 * Adds the types of the sheep scene to the registry that the caller passes in. A new type needs
 * its header among these includes and its name in one of the lists.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/sheep/Sheep_Birds.h"
#include "scenes/sheep/Sheep_Bucket.h"
#include "scenes/sheep/Sheep_General.h"
#include "scenes/sheep/Sheep_Goat.h"
#include "scenes/sheep/Sheep_Goose.h"
#include "scenes/sheep/Sheep_Scissors.h"
#include "scenes/sheep/Sheep_ScissorsAnim.h"
#include "scenes/sheep/Sheep_Sheep.h"
#include "scenes/sheep/Sheep_SheepWool.h"
#include "scenes/sheep/Sheep_SheepWools.h"
#include "scenes/sheep/Sheep_Tree.h"
#include "scenes/sheep/Sheep_WoolItem.h"

namespace hayloft {

void RegisterSheepTypes(TypeRegistry& types) {
    types.Add<Sheep_General, Sheep_Sheep, Sheep_SheepWools, Sheep_SheepWool, Sheep_Scissors, Sheep_ScissorsAnim>();
    // Sheep_Tree and Sheep_TreeFruit add no members to their bases, but are listed as types of
    // their own.
    types.Add<Sheep_WoolItem, Sheep_Bucket, Sheep_BucketDress, Sheep_Tree, Sheep_TreeFruit>();
    types.Add<Sheep_Goat, Sheep_GoatFlower, Sheep_Goose, Sheep_Cock, Sheep_Chiken>();
}

}  // namespace hayloft
