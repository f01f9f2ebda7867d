#pragma once

#include <vector>

#include "platform/scene/Transform.h"

namespace hayloft {

class TutorialFinger;

using HintPoints = std::vector<Ref<Transform>>;

// Base of the ways in which the hint finger moves while it presses.
class TutorialFinger_MoveMain : public Component {
public:
    Action OnMove_Complete;
    Action OnMove_Start;

    void Init(TutorialFinger& finger);
    // Stops, and puts the finger where the move begins.
    virtual void Reset() {}
    virtual void Play() {}

    // Where the interface camera shows a point, at the finger's depth. For one that is gone the finger stays put.
    Vec3 GetPointPos(const Transform* point) const;

protected:
    virtual void OnComplete() { OnMove_Complete(); }
    virtual void OnStart() { OnMove_Start(); }
    virtual void Init_Virtual() {}

    Ref<TutorialFinger> _finger;
    Ref<Transform> _transform;
};

}  // namespace hayloft
