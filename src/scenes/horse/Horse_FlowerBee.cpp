/*
 * Makes the landing point's fields known by name; the transform is required, since Position()
 * reads it unchecked.
 */
#include "scenes/horse/Horse_FlowerBee.h"

#include "platform/reflect/Type.h"
#include "scenes/horse/Horse_Bee.h"

namespace hayloft {

void Horse_FlowerBee::Describe(Type<Horse_FlowerBee>& type) {
    type.Field("_transform", &Horse_FlowerBee::_transform).OrOwn().Required();
    type.Field("_bee", &Horse_FlowerBee::_bee);
}

}  // namespace hayloft
