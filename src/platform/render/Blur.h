#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// Softens the picture of the main camera, on whose object it stands, while it is enabled.
class Blur : public Component {
public:
    // From 0 to 1. It follows the switch within a moment, so that the picture does not jump.
    float Strength() const;

protected:
    void OnEnable() override { TurnTowards(1); }
    void OnDisable() override { TurnTowards(0); }

private:
    void TurnTowards(float target);

    float _from = 0;
    float _target = 0;
    double _switchedAt = 0;
};

}  // namespace hayloft
