/*
 * Turns the smoke on as soon as the tractor calls Hide, before the drive itself reports its start,
 * and off when the drive back is complete. It therefore smokes for the whole trip, the turn out of
 * view included.
 */
#include "scenes/tractor/Tractor_TractorCabine.h"

#include "motion/Object_JellyExt.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Tractor_TractorCabine::Describe(Type<Tractor_TractorCabine>& type) {
    type.Base<Tractor_TractorPart>();
    type.Field("_jellyExt", &Tractor_TractorCabine::_jellyExt).Required();
    type.Field("_particleSmoke", &Tractor_TractorCabine::_particleSmoke).Required();
}

void Tractor_TractorCabine::Hide() {
    SetParticleEmission(true);
    _jellyExt->Play();
}

void Tractor_TractorCabine::OnShow_Complete() {
    Tractor_TractorPart::OnShow_Complete();
    SetParticleEmission(false);
}

void Tractor_TractorCabine::SetParticleEmission(bool flag) {
    _particleSmoke->SetEmissionEnabled(flag);
}

}  // namespace hayloft
