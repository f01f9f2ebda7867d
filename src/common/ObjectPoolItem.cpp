/*
 * Ties an item to its pool and template, and sends it back through SetPool.
 */
#include "common/ObjectPoolItem.h"

#include "common/ObjectPool.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectPoolItem::Describe(Type<ObjectPoolItem>& type) {
    type.Field("_transform", &ObjectPoolItem::_transform).OrOwn().Required();
    type.Field("_objectPool", &ObjectPoolItem::_objectPool);
    type.Field("_prefab", &ObjectPoolItem::_prefab);
}

void ObjectPoolItem::InitPool(ObjectPool* objectPool, ObjectPoolItem* prefab) {
    if (objectPool) _objectPool = objectPool;
    if (prefab) _prefab = prefab;
    InitPool_Virtual();
}

void ObjectPoolItem::SetPool() {
    if (!_objectPool) return;
    // The hook runs only for an item that is still out. Set is called in both cases, so that it
    // can log a second return.
    if (!_objectPool->IsParked(this)) SetPool_Virtual();
    _objectPool->Set(this);
}

}  // namespace hayloft
