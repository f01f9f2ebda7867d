/*
 * Stores the controller before the Init hook runs and the callback before the Play hook runs, so
 * an action may finish inside Play_Virtual.
 */
#include "common/ActionMain.h"

#include "common/ActionsController.h"

namespace hayloft {

void ActionMain::Init(ActionsController* actionsController) {
    _actionsController = actionsController;
    Init_Virtual();
}

void ActionMain::Play(Action onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    Play_Virtual();
}

}  // namespace hayloft
