/*
 * Subscribes to the particle system's stop event at creation and passes it on to the callback that
 * Play stored last.
 */
#include "motion/ExtPaticleSystem.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ExtPaticleSystem::Describe(Type<ExtPaticleSystem>& type) {
    type.Field("_particle", &ExtPaticleSystem::_particle).OrOwn().Required();
}

void ExtPaticleSystem::OnCreate() {
    _particle->OnStopped.Add(this, [this] { _onPaticleSystem_Stopped(); });
}

void ExtPaticleSystem::Play(Action onPaticleSystem_Stopped) {
    _onPaticleSystem_Stopped = std::move(onPaticleSystem_Stopped);
    _particle->Play();
}

void ExtPaticleSystem::Stop() {
    // Cleared before the effect is stopped, so a deliberate stop does not reach the old callback.
    _onPaticleSystem_Stopped = nullptr;
    _particle->Stop();
}

}  // namespace hayloft
