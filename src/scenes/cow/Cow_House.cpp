/*
 * Hands hay from a pool to the pressing finger at the manger's front, and wobbles the back wall at
 * a tap.
 */
#include "scenes/cow/Cow_House.h"

#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Cow_HouseFront::Describe(Type<Cow_HouseFront>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolHays", &Cow_HouseFront::_poolHays);
}

void Cow_HouseFront::onTouch_Down(const Touches& touches) {
    // Without a pool the press does nothing, not even the sound.
    if (!_poolHays) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_grass);
    HandFoodToFinger(_poolHays, touches);
}

void Cow_HouseBack::onTouch_Down(const Touches&) {
    _jelly->Play();
}

}  // namespace hayloft
