/*
 * Presses on the flower and the berry grass both wobble the plant and send a seated bee onward,
 * and the grass also gives the pressing finger a berry from its pool. The flower's sway is started
 * from the two collect hooks in the header.
 */
#include "scenes/bee/Bee_Garden.h"

#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr Vec2 kSwayTime{6, 12};
constexpr Vec2 kSwayAngle{3, 9};

}  // namespace

void Bee_Flower::Describe(Type<Bee_Flower>& type) {
    type.Base<Bee_Host>();
    type.Field("_shakeRotation", &Bee_Flower::_shakeRotation).Required();
}

void Bee_Flower::StartSway() {
    Sway(*_shakeRotation, kSwayTime, kSwayAngle);
}

void Bee_Flower::onTouch_Down(const Touches&) {
    _jelly->Play();
    SendBeeOn();
}

void Bee_BerryGrass::Describe(Type<Bee_BerryGrass>& type) {
    type.Base<Bee_Host>();
    // Unlike the flower's shake, this field is not marked as required.
    type.Field("_poolBerry", &Bee_BerryGrass::_poolBerry);
}

void Bee_BerryGrass::onTouch_Down(const Touches& touches) {
    SendBeeOn();
    _jelly->Play();
    HandFoodToFinger(_poolBerry, touches);
}

}  // namespace hayloft
