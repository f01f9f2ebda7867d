/*
 * Serves a request from the parked items first and copies a template only when none fits. Get
 * picks a Take overload, which settles on a template; GetItem then searches the parked list
 * through Unpark, and CreateItem is the fallback. Both ways run the item's InitPool before Get
 * hands it out. Set appends to the list and Unpark searches from the front, so the item of a
 * template that was parked longest is reused first.
 */
#include "common/ObjectPool.h"

#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"

namespace hayloft {

void ObjectPool::Describe(Type<ObjectPool>& type) {
    type.Field("_transform", &ObjectPool::_transform).OrOwn().Required();
    type.Field("_defGet", &ObjectPool::_defGet);
    type.Field("_prefabs", &ObjectPool::_prefabs);
    type.Field("_pools", &ObjectPool::_pools);
}

void ObjectPool::Check(ContentCheck& check) const {
    for (const ObjectPoolItem* prefab : _prefabs) {
        check.Require(prefab, "_prefabs", "a template is missing");
        // Items are put under _transform, so inside a template they would become part of that
        // template.
        check.Require(!_transform->Object().IsWithin(prefab->Object()), "_transform", "lies inside a template");
    }
}

ObjectPoolItem* ObjectPool::CreateItem(ObjectPoolItem* prefab) {
    if (!prefab) return nullptr;
    ObjectPoolItem* item = Copy(*prefab);
    // The copy is as inactive as its template, and its hook may rely on what OnCreate has set up.
    item->Object().SetActive(true);
    // Records the pool and the template on the copy. SetPool does nothing without the first, and
    // Unpark matches by the second.
    item->InitPool(this, prefab);
    item->_transform->SetParent(_transform);
    return item;
}

ObjectPoolItem* ObjectPool::GetItem(int prefabId) {
    const ObjectPoolItem* prefab = PrefabAt(prefabId);
    // An index that names no template gives none here, since a null passed to Unpark would match
    // any item. Only a pool with no templates passes that null on.
    return prefab || _prefabs.empty() ? Unpark(prefab) : nullptr;
}

void ObjectPool::Set(ObjectPoolItem* item) {
    if (IsParked(item)) {
        Log::Error("{} was given back to its pool twice", item->Object().Path());
        // A second entry for the same item would let two requests receive it at once.
        return;
    }
    item->Object().SetActive(false);
    item->_transform->SetParent(_transform);
    // Deactivation ends contacts and touches, and their listeners may have parked the item by now.
    if (!IsParked(item)) _pools.emplace_back(item);
}

bool ObjectPool::IsParked(const ObjectPoolItem* item) const {
    return std::ranges::find(_pools, item, &Ref<ObjectPoolItem>::Get) != _pools.end();
}

int ObjectPool::IndexOf(const ObjectPoolItem* prefab) const {
    const auto found = std::ranges::find(_prefabs, prefab, &Ref<ObjectPoolItem>::Get);
    return found == _prefabs.end() ? -1 : static_cast<int>(found - _prefabs.begin());
}

int ObjectPool::IndexOf(const TypeInfo& type) const {
    for (const ObjectPoolItem* prefab : _prefabs) {
        // Compares exact types, so a template of a derived class does not match. The first match
        // wins.
        if (prefab && &prefab->GetType() == &type) return IndexOf(prefab);
    }
    return -1;
}

ObjectPoolItem* ObjectPool::Take() {
    // Without a rule, or with one that names no template, the -1 makes the overload below choose
    // at random.
    return Take(_defGet ? _defGet->GetPrefabId(this) : -1);
}

ObjectPoolItem* ObjectPool::Take(int prefabId) {
    // With three templates, -1 or 7 is replaced by 0, 1 or 2. An index whose slot is empty is
    // replaced too.
    if (!PrefabAt(prefabId)) prefabId = Random::Index(_prefabs.size());
    return Take(PrefabAt(prefabId));
}

ObjectPoolItem* ObjectPool::Take(ObjectPoolItem* prefab) {
    ObjectPoolItem* parked = GetItem(prefab);
    return parked ? parked : CreateItem(prefab);
}

ObjectPoolItem* ObjectPool::Take(const TypeInfo& type) {
    return Take(PrefabAt(IndexOf(type)));
}

ObjectPoolItem* ObjectPool::Take(ObjectPool_DefGet* defGet) {
    if (!defGet) return Take();
    const int prefabId = defGet->GetPrefabId(this);
    // A -1 has two meanings here: from a random rule it asks for any template, from another rule
    // it means that there is none to take. The pool's own rule is not treated this way in Take().
    return prefabId >= 0 || defGet->IsRandom() ? Take(prefabId) : nullptr;
}

ObjectPoolItem* ObjectPool::Unpark(const ObjectPoolItem* prefab) {
    const auto found = std::ranges::find_if(
        _pools, [prefab](const ObjectPoolItem* item) { return item && (!prefab || item->Prefab() == prefab); });
    if (found == _pools.end()) return nullptr;
    ObjectPoolItem* item = *found;
    // Taken off the list before InitPool, so the item's hook already finds it no longer parked.
    _pools.erase(found);
    item->InitPool();
    return item;
}

ObjectPoolItem* ObjectPool::PrefabAt(int prefabId) const {
    return prefabId >= 0 && prefabId < std::ssize(_prefabs) ? _prefabs[prefabId].Get() : nullptr;
}

}  // namespace hayloft
