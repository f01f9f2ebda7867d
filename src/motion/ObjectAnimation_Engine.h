#pragma once

#include "common/GeneralEnums.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

class ObjectAnimation;

// Base of the components that take one quantity to its shown or its hidden value. A run ends all other tweens of the
// engine's object, so each engine needs an object of its own.
class ObjectAnimation_Engine : public Component {
public:
    NAMED_MEMBER_ENUM(ENGINE_STATE, none, start, complete);
    using actionObjectAnimationEngine = Action;

    void Init(ObjectAnimation* objectAnimation, VISIBLE_STATE startVisibleState);
    // An engine that jumps at once completes without starting.
    void Show(float time, float delay, Action onActionStart, Action onActionComplete);
    void Hide(float time, float delay, Action onActionStart, Action onActionComplete);
    void Stop();

    ENGINE_STATE EngineState() const { return _engineState; }
    virtual float GetAnimationProgress() const { return 0; }
    // The seconds that the rest of the way takes at that speed.
    virtual float GetAnimationTime(float /*speed*/, VISIBLE_STATE /*toVisibleState*/) const { return 0; }

    // After every step of a position engine.
    actionObjectAnimationEngine OnAnimationEngine_Update;

protected:
    virtual void OnComplete();
    virtual void OnStart();
    virtual void Hide_Virtual(float /*time*/, float /*delay*/) {}
    virtual void Show_Virtual(float /*time*/, float /*delay*/) {}
    // Takes the start look at once.
    virtual void Init_Virtual(VISIBLE_STATE /*startVisibleState*/) {}

    // None once the run is complete.
    VISIBLE_STATE _toVisibleState = VISIBLE_STATE::none;
    Ref<ObjectAnimation> _objectAnimation;

private:
    friend class ObjectAnimation;

    void Prepare(VISIBLE_STATE toVisibleState, Action onActionStart, Action onActionComplete);
    void Run(float time, float delay);

    actionObjectAnimationEngine _onActionStart;
    actionObjectAnimationEngine _onActionComplete;
    ENGINE_STATE _engineState = ENGINE_STATE::none;
};

}  // namespace hayloft
