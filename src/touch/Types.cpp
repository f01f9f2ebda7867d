/*
 * Adds the touch components to the type registry in a single call; TouchObject and
 * TouchObject_Swipe are declared through the other headers included here.
 */
#include "platform/reflect/TypeRegistry.h"
#include "touch/GameTouchController.h"
#include "touch/TouchController.h"
#include "touch/TouchController_ObjectSort.h"
#include "touch/TouchObject_Lifter.h"
#include "touch/TouchObject_Velocity.h"

namespace hayloft {

void RegisterTouchTypes(TypeRegistry& types) {
    types.Add<GameTouchController, TouchController, TouchController_ObjectSort, TouchObject, TouchObject_Lifter,
              TouchObject_Swipe, TouchObject_Velocity>();
}

}  // namespace hayloft
