#pragma once

#include "scenes/horse/Horse_Flower.h"

namespace hayloft {

// One place in the bouquet. A flower takes this place's world angle and scale as its local ones, so both count twice.
class Horse_Girl_FlowerPoint : public Component {
public:
    static void Describe(Type<Horse_Girl_FlowerPoint>& type);

    // The flower flies in, and stays until it is pressed.
    void Add(Horse_Flower* flower);
    // Sets it free, upright and at its full size.
    void Remove();
    Horse_Flower* Flower() const { return _flower; }

private:
    void OnAdd_Start() {}
    void OnAdd_Update(float t);
    void OnAdd_Complete();
    void OnFlower_TouchDown() { Remove(); }

    Ref<Transform> _transform;
    Ref<Horse_Flower> _flower;
    Vec2 _posFrom{0};
    Vec2 _posTo{0};
    float _angleFrom = 0;
    float _angleTo = 0;
    Vec2 _scaleFrom{1};
    Vec2 _scaleTo{1};
};

}  // namespace hayloft
