/*
 * Describes the pool item's link to its critter, which InitPool_Virtual dereferences without a
 * test.
 */
#include "scenes/insects/Insects_InsectPool.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Insects_InsectPool::Describe(Type<Insects_InsectPool>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_insect", &Insects_InsectPool::_insect).OrOwn().Required();
}

}  // namespace hayloft
