#pragma once

#include <vector>

#include "common/ActionMain.h"

namespace hayloft {

// Plays a list of actions, each when the one before has completed.
class ActionsController : public Component {
public:
    static void Describe(Type<ActionsController>& type);

    void Init(Action actionsComplete);
    // A callback takes the place of going on to the next action. An index that names no action ends the sequence.
    void Play(int actionId = 0, Action actionComplete = {});
    void Next(Action actionComplete = {}) { Play(_curActionId + 1, std::move(actionComplete)); }
    void Prev(Action actionComplete = {}) { Play(_curActionId - 1, std::move(actionComplete)); }
    // Completes the current action.
    void Complete();

    int CurActionId() const { return _curActionId; }
    ActionMain* CurAction() const;

private:
    std::vector<Ref<ActionMain>> _actions;
    int _curActionId = -1;
    Action _onActionsComplete;
};

}  // namespace hayloft
