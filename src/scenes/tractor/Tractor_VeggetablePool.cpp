/*
 * Joins a vegetable to its pool item, and passes on its touch and its parking to whoever has set
 * the item's callbacks.
 */
#include "scenes/tractor/Tractor_VeggetablePool.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Tractor_VeggetablePool::Describe(Type<Tractor_VeggetablePool>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_veggetable", &Tractor_VeggetablePool::_veggetable).OrOwn().Required();
}

void Tractor_VeggetablePool::InitPool_Virtual() {
    _veggetable->OnVeggetable_TouchDown = {this, &Tractor_VeggetablePool::OnVeggetable_TouchDown};
    // The vegetable needs this link to park itself later.
    _veggetable->SetPool(this);
    _veggetable->Init();
}

}  // namespace hayloft
