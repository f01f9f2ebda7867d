#include "scenes/shared/PooledObject.h"

#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"

namespace hayloft {

void PooledObject::InitPool(Puzzle_ObjectPool* objectPool) {
    _objectPool = objectPool;
    Init();
}

void PooledObject::ReturnToPool() {
    SetTouchable(false);
    if (!_objectPool) {
        Object().Destroy();
        return;
    }
    _objectTransformer->Load(kInitPose, false);
    // A fall leaves the bounds as they were in mid-spin.
    _objectSize->ReInit();
    _objectPool->SetPool();
}

}  // namespace hayloft
