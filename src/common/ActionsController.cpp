/*
 * Steps an index through a list of actions: Play starts the action at the index, and its
 * completion calls Next, which plays the one after. Init hands the controller to the actions and
 * stores the end callback, so it has to come before Play.
 */
#include "common/ActionsController.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ActionsController::Describe(Type<ActionsController>& type) {
    type.Field("_actions", &ActionsController::_actions);
}

void ActionsController::Init(Action actionsComplete) {
    _onActionsComplete = std::move(actionsComplete);
    for (const auto& action : _actions) action->Init(this);
}

void ActionsController::Play(int actionId, Action actionComplete) {
    _curActionId = actionId;
    if (ActionMain* action = CurAction()) {
        // After the last of three actions, Next asks for index 3, CurAction gives null and the end
        // callback runs. Prev from index 0 ends the sequence the same way.
        action->Play(actionComplete ? std::move(actionComplete) : Action(this, [this] { Next(); }));
    } else {
        _onActionsComplete.Take()();
    }
}

void ActionsController::Complete() {
    if (ActionMain* action = CurAction()) action->Complete();
}

ActionMain* ActionsController::CurAction() const {
    return _curActionId >= 0 && _curActionId < std::ssize(_actions) ? _actions[_curActionId].Get() : nullptr;
}

}  // namespace hayloft
