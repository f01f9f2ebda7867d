#pragma once

#include "common/ObjectPoolItem.h"
#include "scenes/horse/Horse_Flower.h"

namespace hayloft {

// The pool item that a flower comes out of, and that fetches it back from wherever it was eaten up or fell to.
class Horse_FlowerPool : public ObjectPoolItem {
public:
    static void Describe(Type<Horse_FlowerPool>& type);

    Horse_Flower* Flower() const { return _flower; }

protected:
    void InitPool_Virtual() override;

private:
    void OnComplete();

    Ref<Horse_Flower> _flower;
};

}  // namespace hayloft
