#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Object_Jelly;
class ObjectAnimation;
class ObjectSize;
class Shake_Rotation;

// One ear of the wheat field: it grows, sways, and reports a moment after a press that it may be picked.
class Scarecrow_Spikelet : public Component {
public:
    static void Describe(Type<Scarecrow_Spikelet>& type);

    Callback<void(Scarecrow_Spikelet*)> OnSpikelet_PickComplete;

    void Init();
    // Vanishes at once, and grows after the delay.
    void Show(float delay);
    // Vanishes, and soon grows again.
    void Hide();
    void OnTouch_Down();

    bool IsTouchable() const { return _isTouchable; }
    Vec2 Center() const;

private:
    void OnShow_Complete(ObjectAnimation*);
    void OnJelly_Complete() { _isTouchable = true; }
    Routine OnPick_Delay();

    Ref<Transform> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Object_Jelly> _jelly;
    Ref<Shake_Rotation> _shakeRotation;
    Ref<ObjectSize> _objectSize;
    float _pickDelay = 0.25f;
    bool _isTouchable = false;
};

}  // namespace hayloft
