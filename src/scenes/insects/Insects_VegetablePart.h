#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class Collider2D;
class SpriteRenderer;

// One stage of a vegetable, whole or bitten: its picture and where it can be touched.
class Insects_VegetablePart : public Component {
public:
    static void Describe(Type<Insects_VegetablePart>& type);

    void Init(bool isactive) { SetActive(isactive); }
    void SetActive(bool flag);

private:
    Ref<Transform> _transform;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider2D> _collider2D;
};

}  // namespace hayloft
