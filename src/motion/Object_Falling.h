#pragma once

#include "motion/ObjectSize.h"
#include "platform/physics/Rigidbody2D.h"

namespace hayloft {

class TouchObject;

// Throws an object with a push and a spin, and reports once when it has left the view.
class Object_Falling : public Component {
public:
    static void Describe(Type<Object_Falling>& type);

    void Init(ObjectSize* objectSize);
    void Play(Vec2 velocity, Action onActionComplete = {});
    // Holds the object where it is. The fall does not count as over.
    void Stop();
    // Ends the fall, wherever the object is.
    void OnFall_Complete();
    bool IsFall() const { return _isFall; }

protected:
    void OnFrame() override;

private:
    bool HasLeftView() const;

    Ref<Transform> _transform;
    Ref<Rigidbody2D> _rigidbody2D;
    // Measures the bounds anew in every frame, since they turn with the object.
    bool _isUpdateCalcOS = true;
    float _kForce = 10;
    float _kTorque = 50;

    Ref<ObjectSize> _objectSize;
    Action _onActionComplete;
    bool _isFall = false;
};

// Makes a dragged thing untouchable and lets it fly on as the finger flicked it, until it has left the view.
void Throw(TouchObject& thing, Object_Falling& falling, Action onGone);

}  // namespace hayloft
