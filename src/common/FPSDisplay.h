#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// Prints the smoothed frame rate along the top of the screen.
class FPSDisplay : public Component {
protected:
    void OnFrame() override;

private:
    float deltaTime = 0;
};

}  // namespace hayloft
