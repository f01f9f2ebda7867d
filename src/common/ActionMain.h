#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class ActionsController;

// Base of one step in a sequence of actions. It calls Complete or OnComplete when it has finished.
class ActionMain : public Component {
public:
    void Init(ActionsController* actionsController);
    void Play(Action onActionComplete);
    virtual void Complete() { OnComplete(); }
    void OnComplete() { _onActionComplete.Take()(); }

protected:
    virtual void Play_Virtual() {}
    virtual void Init_Virtual() {}

    Ref<ActionsController> _actionsController;

private:
    Action _onActionComplete;
};

}  // namespace hayloft
