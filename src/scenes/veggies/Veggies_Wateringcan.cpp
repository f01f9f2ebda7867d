/*
 * Switches the can's particle emission on and off, and plays the pouring sound on each call that
 * switches it on, while switching off leaves the sound alone.
 */
#include "scenes/veggies/Veggies_Wateringcan.h"

#include "audio/AudioController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Veggies_Wateringcan::Describe(Type<Veggies_Wateringcan>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleSystem", &Veggies_Wateringcan::_particleSystem).Required();
}

void Veggies_Wateringcan::Watering(bool flag) {
    if (flag) AudioController::Instance().PlaySound(SOUND_TYPE::Common_watering_can);
    _particleSystem->SetEmissionEnabled(flag);
}

}  // namespace hayloft
