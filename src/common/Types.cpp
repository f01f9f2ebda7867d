#include "common/ActionsController.h"
#include "common/FPSDisplay.h"
#include "common/ObjectPool.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterCommonTypes(TypeRegistry& types) {
    types.Add<ActionMain, ActionsController, FPSDisplay>();
    types.Add<ObjectPool, ObjectPoolItem, ObjectPool_DefGet>();
}

}  // namespace hayloft
