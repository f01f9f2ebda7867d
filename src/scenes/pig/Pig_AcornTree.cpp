/*
 * Adds a shake of the crown and an acorn to what LeafyPlant does at a press.
 */
#include "scenes/pig/Pig_AcornTree.h"

#include "common/ObjectPool.h"
#include "motion/Object_JellyExt.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Pig_AcornTree::Describe(Type<Pig_AcornTree>& type) {
    type.Base<LeafyPlant>();
    type.Field("_poolAcorns", &Pig_AcornTree::_poolAcorns);
    type.Field("_jellyLeaf", &Pig_AcornTree::_jellyLeaf);
}

void Pig_AcornTree::onTouch_Down(const Touches& touches) {
    LeafyPlant::onTouch_Down(touches);
    // Describe does not require this field, so a tree may go without the shake.
    if (_jellyLeaf) _jellyLeaf->Play();
    HandFoodToFinger(_poolAcorns, touches);
}

}  // namespace hayloft
