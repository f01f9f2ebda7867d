/*
 * Registers a screen's root with the TouchController and takes it out again on destruction, if the
 * dispatcher still exists.
 */
#include "touch/GameTouchController.h"

#include "platform/reflect/Type.h"
#include "touch/TouchController.h"

namespace hayloft {

void GameTouchController::Describe(Type<GameTouchController>& type) {
    type.Field("_transform", &GameTouchController::_transform).OrOwn();
}

void GameTouchController::EnterScreen() {
    // Entering again does not register twice, because AddEventReceiver skips a known receiver, but
    // GameTouchInit does run again.
    TouchController::instance->AddEventReceiver(this);
    GameTouchInit();
}

void GameTouchController::OnDestroy() {
    if (TouchController::instance) TouchController::instance->RemoveEventReceiver(this);
    OnDestroy_Virtual();
}

}  // namespace hayloft
