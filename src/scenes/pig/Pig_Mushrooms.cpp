/*
 * Pressing the patch wobbles it and passes the mushroom pool and the touches to a shared helper.
 * Presses are enabled once the patch has been collected.
 */
#include "scenes/pig/Pig_Mushrooms.h"

#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Pig_Mushrooms::Describe(Type<Pig_Mushrooms>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolMushrooms", &Pig_Mushrooms::_poolMushrooms);
}

void Pig_Mushrooms::onTouch_Down(const Touches& touches) {
    _jelly->Play();
    HandFoodToFinger(_poolMushrooms, touches);
}

}  // namespace hayloft
