/*
 * Both trees play the leafy reaction first and then pass the press to HandFoodToFinger with their
 * own pool and template.
 */
#include "scenes/shared/FruitTree.h"

#include "common/ObjectPool.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void FruitTree::Describe(Type<FruitTree>& type) {
    type.Base<LeafyPlant>();
    type.Field("_fruitId", &FruitTree::_fruitId);
    type.Field("_poolFruits", &FruitTree::_poolFruits);
}

void FruitTree::onTouch_Down(const Touches& touches) {
    LeafyPlant::onTouch_Down(touches);
    HandFoodToFinger(_poolFruits, touches, _fruitId);
}

void AppleTree::Describe(Type<AppleTree>& type) {
    type.Base<LeafyPlant>();
    type.Field("_appleId", &AppleTree::_appleId);
    type.Field("_poolApples", &AppleTree::_poolApples);
}

void AppleTree::onTouch_Down(const Touches& touches) {
    LeafyPlant::onTouch_Down(touches);
    // An unset _appleId goes on as an empty optional, whereas FruitTree's plain int always names a
    // template, even at 0.
    HandFoodToFinger(_poolApples, touches, _appleId);
}

}  // namespace hayloft
