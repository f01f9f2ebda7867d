#pragma once

#include <vector>

#include "common/ObjectPoolItem.h"
#include "common/ObjectPool_DefGet.h"

namespace hayloft {

// Hands out copies of its templates, which are inactive objects of the screen, and reuses those that come back.
class ObjectPool : public Component {
public:
    static void Describe(Type<ObjectPool>& type);

    // An active item, parked or new, or none. The template is chosen by the pool's own rule (at random without one),
    // or by an index (at random when out of range), a template, an exact class (`TypeOf<Egg>()`) or another rule.
    template <class T = ObjectPoolItem, class... Choice>
    T* Get(const Choice&... choice) {
        ObjectPoolItem* item = Take(choice...);
        if (item) item->Object().SetActive(true);
        return dynamic_cast<T*>(item);
    }

    // A new item, or none where there is no such template.
    ObjectPoolItem* CreateItem(ObjectPoolItem* prefab);
    ObjectPoolItem* CreateItem(int prefabId = 0) { return CreateItem(PrefabAt(prefabId)); }
    ObjectPoolItem* CreateItem(const TypeInfo& type) { return CreateItem(IndexOf(type)); }

    // The first parked item of that template, still inactive, or none. In a pool without templates any item fits.
    ObjectPoolItem* GetItem(int prefabId);
    ObjectPoolItem* GetItem(const ObjectPoolItem* prefab) { return GetItem(IndexOf(prefab)); }
    ObjectPoolItem* GetItem(const TypeInfo& type) { return GetItem(IndexOf(type)); }
    ObjectPoolItem* GetItem() { return Unpark(nullptr); }

    // Parks an item. Parking it twice is logged as an error.
    void Set(ObjectPoolItem* item);
    bool IsParked(const ObjectPoolItem* item) const;
    int ParkedCount() const { return static_cast<int>(_pools.size()); }

    int PrefabCount() const { return static_cast<int>(_prefabs.size()); }
    // A template's index, or -1.
    int IndexOf(const ObjectPoolItem* prefab) const;
    int IndexOf(const TypeInfo& type) const;

    void Check(ContentCheck& check) const override;

private:
    ObjectPoolItem* Take();
    ObjectPoolItem* Take(int prefabId);
    ObjectPoolItem* Take(ObjectPoolItem* prefab);
    ObjectPoolItem* Take(const TypeInfo& type);
    ObjectPoolItem* Take(ObjectPool_DefGet* defGet);
    // Without a template, takes the first item whatever it is.
    ObjectPoolItem* Unpark(const ObjectPoolItem* prefab);
    ObjectPoolItem* PrefabAt(int prefabId) const;

    Ref<Transform> _transform;
    Ref<ObjectPool_DefGet> _defGet;
    std::vector<Ref<ObjectPoolItem>> _prefabs;
    // The parked items, in the order they came back.
    std::vector<Ref<ObjectPoolItem>> _pools;
};

}  // namespace hayloft
