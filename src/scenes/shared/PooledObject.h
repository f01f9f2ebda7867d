#pragma once

#include "puzzle/Puzzle_ObjectPool.h"

namespace hayloft {

// A puzzle object that comes out of a pool and starts afresh at every take-out.
class PooledObject : public Puzzle_Object, public IPuzzle_ObjectPool {
public:
    void InitPool(Puzzle_ObjectPool* objectPool) override;
    // Goes back to its pool in the pose that it was made in. One that came from no pool is destroyed.
    void ReturnToPool();

protected:
    Ref<Puzzle_ObjectPool> _objectPool;
};

}  // namespace hayloft
