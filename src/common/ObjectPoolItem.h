#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class ObjectPool;

// Base of everything that is taken from a pool and given back to it.
class ObjectPoolItem : public Component {
public:
    static void Describe(Type<ObjectPoolItem>& type);

    // The template that this was copied from.
    ObjectPoolItem* Prefab() const { return _prefab; }

    // An argument that is none leaves what the item knew.
    void InitPool(ObjectPool* objectPool = nullptr, ObjectPoolItem* prefab = nullptr);
    // Gives the item back. One that no pool made stays where it is.
    void SetPool();

protected:
    // On its way back, before it is parked.
    virtual void SetPool_Virtual() {}
    // At every take-out, always after OnCreate. A fresh copy is active then, and a reused item is not yet.
    virtual void InitPool_Virtual() {}

    Ref<Transform> _transform;
    Ref<ObjectPool> _objectPool;

private:
    friend class ObjectPool;

    Ref<ObjectPoolItem> _prefab;
};

}  // namespace hayloft
