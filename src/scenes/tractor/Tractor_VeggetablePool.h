#pragma once

#include "common/ObjectPoolItem.h"
#include "scenes/tractor/Tractor_Veggetable.h"

namespace hayloft {

// The pool item of a garden vegetable. The two share an object, so that the vegetable is parked from wherever it is.
class Tractor_VeggetablePool : public ObjectPoolItem {
public:
    using actionVeggetablePool = Callback<void(Tractor_VeggetablePool*)>;

    static void Describe(Type<Tractor_VeggetablePool>& type);

    actionVeggetablePool OnVeggetablePool_SetPool;
    actionVeggetablePool OnVeggetablePool_TouchDown;

    Tractor_Veggetable& Veggetable() const { return *_veggetable; }
    Transform* Point() const { return _veggetable->Point(); }

protected:
    void InitPool_Virtual() override;
    void SetPool_Virtual() override { OnVeggetablePool_SetPool(this); }

private:
    void OnVeggetable_TouchDown() { OnVeggetablePool_TouchDown(this); }

    Ref<Tractor_Veggetable> _veggetable;
};

}  // namespace hayloft
