#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class Horse_Bee;

// Where the bee lands on a flower, and whether it may.
class Horse_FlowerBee : public Component {
public:
    static void Describe(Type<Horse_FlowerBee>& type);

    void Init() { SetActive(false); }
    void SetActive(bool flag) { _isActive = flag; }
    bool IsActive() const { return _isActive; }
    Vec3 Position() const { return _transform->Position(); }

private:
    Ref<Transform> _transform;
    bool _isActive = false;
    Ref<Horse_Bee> _bee;
};

}  // namespace hayloft
