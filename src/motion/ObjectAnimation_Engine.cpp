/*
 * Carries the state of one engine through a run, while derived classes do the moving. Prepare
 * stores the direction and the callbacks, Run calls Show_Virtual or Hide_Virtual, and the derived
 * class then calls OnStart and OnComplete as its tween proceeds. Show and Hide do both steps for a
 * single engine; ObjectAnimation calls them apart so that it can prepare all its engines first.
 */
#include "motion/ObjectAnimation_Engine.h"

#include "motion/ObjectAnimation.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimation_Engine::Init(ObjectAnimation* objectAnimation, VISIBLE_STATE startVisibleState) {
    _objectAnimation = objectAnimation;
    Init_Virtual(startVisibleState);
}

void ObjectAnimation_Engine::Show(float time, float delay, Action onActionStart, Action onActionComplete) {
    Prepare(VISIBLE_STATE::show, std::move(onActionStart), std::move(onActionComplete));
    Run(time, delay);
}

void ObjectAnimation_Engine::Hide(float time, float delay, Action onActionStart, Action onActionComplete) {
    Prepare(VISIBLE_STATE::hide, std::move(onActionStart), std::move(onActionComplete));
    Run(time, delay);
}

void ObjectAnimation_Engine::Stop() {
    // Ends the tweens of the whole object, not just this engine's. Neither callback is called from
    // here, and the engine state stays as it was.
    Tween::Stop(Object());
}

void ObjectAnimation_Engine::OnComplete() {
    // State and direction change before the callback. ObjectAnimation reads the state inside it to
    // see whether all engines are done, and the callback may prepare the next run, whose direction
    // would be wiped if it were cleared afterwards.
    _engineState = ENGINE_STATE::complete;
    _toVisibleState = VISIBLE_STATE::none;
    _onActionComplete.Take()();
}

void ObjectAnimation_Engine::OnStart() {
    _engineState = ENGINE_STATE::start;
    _onActionStart.Take()();
}

void ObjectAnimation_Engine::Prepare(VISIBLE_STATE toVisibleState, Action onActionStart, Action onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    // Forgets the last run's `complete`, which would otherwise count for the new one.
    _engineState = ENGINE_STATE::none;
    _toVisibleState = toVisibleState;
}

void ObjectAnimation_Engine::Run(float time, float delay) {
    // Without a Prepare since the last completion the direction is `none`, and nothing runs.
    if (_toVisibleState == VISIBLE_STATE::show) {
        Show_Virtual(time, delay);
    } else if (_toVisibleState == VISIBLE_STATE::hide) {
        Hide_Virtual(time, delay);
    }
}

}  // namespace hayloft
