#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hayloft {

class ObjectPool;
class ObjectPoolItem;

// A rule that chooses which of a pool's templates a request takes.
class ObjectPool_DefGet : public Component {
public:
    NAMED_MEMBER_ENUM(DEF_TYPE, random, id_single, id_range, prefab_single, prefabs_list, custom);
    static void Describe(Type<ObjectPool_DefGet>& type);

    // A template's index, or -1 where the rule names none.
    int GetPrefabId(ObjectPool* objectPool);
    bool IsRandom() const { return _defType == DEF_TYPE::random; }

protected:
    virtual int GetCustom() { return -1; }

    // The pool that asked last.
    Ref<ObjectPool> _objectPool;

private:
    DEF_TYPE _defType = DEF_TYPE::random;
    int _idSingle = -1;
    // Without its upper end.
    IntVec2 _idRarnge{0, 0};
    Ref<ObjectPoolItem> _prefabSingle;
    std::vector<Ref<ObjectPoolItem>> _prefabsList;
};

}  // namespace hayloft
