/*
 * Adds the pig scene's types to the registry it is given. Pig_Pig is not in the lists, only the
 * two classes derived from it, so a further kind of pig needs an entry of its own beside
 * Pig_Pig_Big and Pig_Pig_Kid.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/pig/Pig_AcornTree.h"
#include "scenes/pig/Pig_Brush.h"
#include "scenes/pig/Pig_Bug.h"
#include "scenes/pig/Pig_Dog.h"
#include "scenes/pig/Pig_DropInFood.h"
#include "scenes/pig/Pig_General.h"
#include "scenes/pig/Pig_Mushrooms.h"
#include "scenes/pig/Pig_Neighbours.h"
#include "scenes/pig/Pig_Pig.h"
#include "scenes/pig/Pig_PigMud.h"
#include "scenes/pig/Pig_PigMuds.h"
#include "scenes/pig/Pig_Turkey.h"

namespace hayloft {

void RegisterPigTypes(TypeRegistry& types) {
    types.Add<Pig_General, Pig_Pig_Big, Pig_Pig_Kid, Pig_PigMuds, Pig_PigMud, Pig_Brush>();
    types.Add<Pig_Bug, Pig_Turkey, Pig_Dog, Pig_DogBone, Pig_DogHouse, Pig_Squirell>();
    types.Add<Pig_AcornTree, Pig_Acorn, Pig_AcornLeaf, Pig_Mushrooms, Pig_Mushroom, Pig_BgTree, Pig_Bush>();
}

}  // namespace hayloft
