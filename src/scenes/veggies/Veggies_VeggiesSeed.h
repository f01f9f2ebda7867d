#pragma once

#include "platform/scene/Component.h"
#include "touch/ITouchObject.h"

namespace hayloft {

class ObjectAnimation;
class Shake_Position;
class Shake_Scale;
class Veggies_Veggies;

// Pulses on an empty bed until it is tapped, then jumps into the soil, which sows the bed.
class Veggies_VeggiesSeed : public Component, public ITouchObject_Down {
public:
    static void Describe(Type<Veggies_VeggiesSeed>& type);

    void Init(Veggies_Veggies* veggies);
    // After a while.
    void Show();
    void OnTouch_Down(TouchObject* touchObject, const Touches& touches) override;

private:
    void OnShow_Start();
    void OnShow_Complete();
    void OnJump_Complete();
    void OnHide_Complete();

    Ref<Transform> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<TouchObject> _touchObject;
    Ref<Shake_Position> _shakePosition;
    Ref<Shake_Scale> _shakeScale;
    Ref<Veggies_Veggies> _veggies;
};

}  // namespace hayloft
