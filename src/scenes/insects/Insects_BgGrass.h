#pragma once

#include "touch/TouchObject.h"

namespace hayloft {

class Object_Jelly;
class ParticleSystem;
class Shake_Rotation;

// A plant beside the bed that sways, and rustles when it is tapped. Each of its parts may be left out.
class Insects_BgGrass : public Component, public ITouchObject_Down {
public:
    static void Describe(Type<Insects_BgGrass>& type);

    void Init();
    void OnTouch_Down(TouchObject* obj, const Touches& touches) override;

private:
    Ref<TouchObject> _touchObject;
    Ref<Object_Jelly> _jelly;
    Ref<ParticleSystem> _particleSystem;
    Ref<Shake_Rotation> _shakeRotation;
};

}  // namespace hayloft
