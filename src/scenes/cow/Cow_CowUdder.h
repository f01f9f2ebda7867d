#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

class Object_Jelly;
class ParticleSystem;
class Shake_Main;

// Grows bite by bite, shakes when it is full, and shrinks back after the last milking.
class Cow_CowUdder : public Component {
public:
    static void Describe(Type<Cow_CowUdder>& type);

    void Init();
    // Counts a bite, unless it is full.
    void Increase();
    // Gives one squirt of milk, or false when it is not full.
    bool Milking();
    // Scales it to `k`. Does nothing while it is still on its way to another size.
    void Set(float time, float k, TweenEase ease);

    bool IsFull() const { return _leftMilkingCount > 0; }

private:
    void OnSet_Complete();
    void OnJelly_Complete();

    Ref<Transform> _transform;
    Ref<ParticleSystem> _particleSystem;
    int _increaseCount = 9;
    float _increaseSteep = 0.04f;
    int _milkingCount = 5;
    Ref<Object_Jelly> _jelly;
    Ref<Shake_Main> _shaker;

    int _leftIncreaseCount = 0;
    int _leftMilkingCount = 0;
    bool _isSet = false;
};

}  // namespace hayloft
