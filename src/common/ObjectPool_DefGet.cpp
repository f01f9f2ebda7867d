/*
 * Turns the configured rule into a template index: a fixed or random number, the position of a
 * given template in the asking pool, or a subclass's choice. The pool is stored first, because the
 * lookups and GetCustom may use it.
 */
#include "common/ObjectPool_DefGet.h"

#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectPool_DefGet::Describe(Type<ObjectPool_DefGet>& type) {
    type.Field("_defType", &ObjectPool_DefGet::_defType);
    type.Field("_idSingle", &ObjectPool_DefGet::_idSingle);
    type.Field("_idRarnge", &ObjectPool_DefGet::_idRarnge);
    type.Field("_prefabSingle", &ObjectPool_DefGet::_prefabSingle);
    type.Field("_prefabsList", &ObjectPool_DefGet::_prefabsList);
}

int ObjectPool_DefGet::GetPrefabId(ObjectPool* objectPool) {
    _objectPool = objectPool;
    switch (_defType) {
        case DEF_TYPE::id_single:
            // Not checked against the pool. With three templates an index of 5 is returned as it
            // is, and the pool's Take then picks at random.
            return _idSingle;
        case DEF_TYPE::id_range:
            // Ends of 2 and 5 give 2, 3 or 4.
            return Random::Range(_idRarnge.x, _idRarnge.y);
        case DEF_TYPE::prefab_single:
            return _objectPool->IndexOf(_prefabSingle);
        case DEF_TYPE::prefabs_list:
            return _objectPool->IndexOf(Helper::GetListRnd(_prefabsList));
        case DEF_TYPE::custom:
            return GetCustom();
        case DEF_TYPE::random:
            break;
    }
    return -1;
}

}  // namespace hayloft
