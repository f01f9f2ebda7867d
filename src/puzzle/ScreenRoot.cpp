/*
 * Reparents a transform to that of the GameMainClass instance, which must exist by then.
 */
#include "puzzle/ScreenRoot.h"

#include "game/GameMainClass.h"
#include "platform/scene/Transform.h"

namespace hayloft {

void MoveUnderScreenRoot(Transform& thing) {
    thing.SetParent(&GameMainClass::instance->GetTransform());
}

}  // namespace hayloft
