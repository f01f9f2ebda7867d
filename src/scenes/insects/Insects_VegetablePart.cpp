/*
 * Switches the object, picture and collider of one stage together, so that a hidden stage neither
 * shows nor takes touches. Insects_Vegetable calls it on all its parts at each change of stage.
 */
#include "scenes/insects/Insects_VegetablePart.h"

#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"

namespace hayloft {

void Insects_VegetablePart::Describe(Type<Insects_VegetablePart>& type) {
    type.Field("_transform", &Insects_VegetablePart::_transform).OrOwn().Required();
    type.Field("_spriteRenderer", &Insects_VegetablePart::_spriteRenderer).OrOwn().Required();
    type.Field("_collider2D", &Insects_VegetablePart::_collider2D).OrOwn().Required();
}

void Insects_VegetablePart::SetActive(bool flag) {
    _transform->Object().SetActive(flag);
    _spriteRenderer->SetEnabled(flag);
    _collider2D->SetEnabled(flag);
}

}  // namespace hayloft
