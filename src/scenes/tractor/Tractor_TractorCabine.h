#pragma once

#include "scenes/tractor/Tractor_TractorPart.h"

namespace hayloft {

class Object_JellyExt;
class ParticleSystem;

// The cabin. It shudders as the motor starts, and lets the smoke out until the tractor is back.
class Tractor_TractorCabine : public Tractor_TractorPart {
public:
    static void Describe(Type<Tractor_TractorCabine>& type);

    void Hide() override;
    void OnShow_Complete() override;
    void SetParticleEmission(bool flag);

private:
    Ref<Object_JellyExt> _jellyExt;
    Ref<ParticleSystem> _particleSmoke;
};

}  // namespace hayloft
