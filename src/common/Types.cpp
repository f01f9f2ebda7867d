/*
 * Adds this directory's component classes to the type registry. Animator_Anim is absent because it
 * is a plain class, not a component.
 */
#include "common/ActionsController.h"
#include "common/Animator_Cache.h"
#include "common/Animator_Player.h"
#include "common/FPSDisplay.h"
#include "common/ObjectPool.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterCommonTypes(TypeRegistry& types) {
    types.Add<ActionMain, ActionsController, FPSDisplay>();
    types.Add<Animator_Player, Animator_Cache>();
    types.Add<ObjectPool, ObjectPoolItem, ObjectPool_DefGet>();
}

}  // namespace hayloft
