#pragma once

#include "platform/particles/ParticleSystem.h"

namespace hayloft {

// Plays a particle effect and calls back when its last particle is gone.
class ExtPaticleSystem : public Component {
public:
    static void Describe(Type<ExtPaticleSystem>& type);

    // The callback stays, and is called at every stop until the next Play or Stop.
    void Play(Action onPaticleSystem_Stopped = {});
    void Stop();
    bool IsPlaying() const { return _particle->IsPlaying(); }

protected:
    void OnCreate() override;

private:
    Ref<ParticleSystem> _particle;
    Action _onPaticleSystem_Stopped;
};

}  // namespace hayloft
