#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// Makes something grow out of nothing, with a little overshoot. It needs an object of its own, whose tweens it stops.
class Sprout : public Component {
public:
    static void Describe(Type<Sprout>& type);

    // Shrinks to nothing at once, and grows after the delay. The callback is one-shot.
    void Grow(float delay, Action onActionComplete);

protected:
    // Clears the way for a growth.
    virtual void StopTweens();
    void OnGrow_Update(float t);

private:
    void OnGrow_Complete() { _onActionComplete.Take()(); }

    Ref<Transform> _transform;
    Action _onActionComplete;
};

}  // namespace hayloft
