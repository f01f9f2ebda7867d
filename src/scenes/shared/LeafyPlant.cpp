/*
 * Gives plants their shared reaction to a press, a wobble and falling leaves, which FoodSource
 * runs before it hands out food.
 */
#include "scenes/shared/LeafyPlant.h"

#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void LeafyPlant::Describe(Type<LeafyPlant>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleLeafs", &LeafyPlant::_particleLeafs);
}

void LeafyPlant::onTouch_Down(const Touches&) {
    // The jelly is optional, and an empty particle list plays nothing, so a bare plant stays
    // still.
    if (_jelly) _jelly->Play();
    PlayAll(_particleLeafs);
}

void FoodSource::Describe(Type<FoodSource>& type) {
    type.Base<LeafyPlant>();
    type.Field("_pool", &FoodSource::_pool);
    type.Field("_foodId", &FoodSource::_foodId);
}

void FoodSource::onTouch_Down(const Touches& touches) {
    LeafyPlant::onTouch_Down(touches);
    HandFoodToFinger(_pool, touches, _foodId);
}

}  // namespace hayloft
