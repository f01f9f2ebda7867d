/*
 * Turns one show or hide request into a run of all the engines, and reports each stage when all of
 * them have reached it. Show and Hide return early if the state already fits; otherwise they work
 * out time and delay and hand over to Run. The engines call back into ReportStart and
 * ReportComplete, which let through the call that finds every engine at the same stage. Init has
 * to come first, since it links the engines to this object and gives them their start look.
 */
#include "motion/ObjectAnimation.h"

#include <set>

#include "audio/AudioController.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectAnimation_Params::Describe(Type<ObjectAnimation_Params>& type) {
    type.Field("_speed", &ObjectAnimation_Params::_speed);
    type.Field("_delay", &ObjectAnimation_Params::_delay);
    type.Field("_soundType", &ObjectAnimation_Params::_soundType);
    type.Field("_isPlayOnce", &ObjectAnimation_Params::_isPlayOnce);
}

void ObjectAnimation::Describe(Type<ObjectAnimation>& type) {
    type.Field("_startAction", &ObjectAnimation::_startAction);
    type.Field("_startVisibleState", &ObjectAnimation::_startVisibleState);
    type.Field("_objectPosition", &ObjectAnimation::_objectPosition).OrOwn();
    type.Field("_showParam", &ObjectAnimation::_showParam);
    type.Field("_hideParam", &ObjectAnimation::_hideParam);
    type.Field("_engines", &ObjectAnimation::_engines).OrOwn();
}

void ObjectAnimation::Check(ContentCheck& check) const {
    std::set<const SceneObject*> objects;
    for (const ObjectAnimation_Engine* engine : _engines) {
        check.Require(engine, "_engines", "an engine is missing");
        // The insert fails for an object that is already in the set. Engines stop tweens by object
        // before they start their own, so the second one to run would end the first one's tween.
        check.Require(objects.insert(&engine->Object()).second, "_engines", "two on one object would stop each other");
    }
}

void ObjectAnimation::Init() {
    if (_objectPosition) _objectPosition->Init();
    for (const auto& engine : _engines) engine->Init(this, _startVisibleState);
    if (_startAction == VISIBLE_STATE::show) {
        Show();
    } else if (_startAction == VISIBLE_STATE::hide) {
        Hide();
    } else if (_startVisibleState == VISIBLE_STATE::show) {
        // Marks the object as shown without a run, so that a later Hide works and a later Show
        // returns early. Engines that have not run yet are not complete, so with engines in the
        // list this raises no event and calls no callback.
        OnShow_Complete();
    }
}

void ObjectAnimation::Show() {
    // A hide in progress passes this check, which is how a show interrupts it.
    if (_animationState == ANIMATION_STATE::show || _animationState == ANIMATION_STATE::show_progress) return;
    // With no engine to call back, the start has to be reported from here; Run does the same for
    // the completion.
    if (_engines.empty()) OnShow_Start();
    Run(VISIBLE_STATE::show, GetAnimationTime(VISIBLE_STATE::show), _showParam._delay);
}

void ObjectAnimation::Show(actionObjectAnimation onActionComplete) {
    // Stored even if Show then returns early. On an object that is already shown, the callback
    // waits and fires at the end of the next hide.
    _onActionComplete = std::move(onActionComplete);
    Show();
}

void ObjectAnimation::Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
    _onActionStart = std::move(onActionStart);
    Show(std::move(onActionComplete));
}

void ObjectAnimation::Hide() {
    if (_animationState == ANIMATION_STATE::hide || _animationState == ANIMATION_STATE::hide_progress) return;
    if (_engines.empty()) OnHide_Start();
    Run(VISIBLE_STATE::hide, GetAnimationTime(VISIBLE_STATE::hide), _hideParam._delay);
}

void ObjectAnimation::Hide(actionObjectAnimation onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    Hide();
}

void ObjectAnimation::Hide(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
    _onActionStart = std::move(onActionStart);
    Hide(std::move(onActionComplete));
}

void ObjectAnimation::SetShow() {
    // A show in progress is not left alone, as it is in Show: it is cut short and jumps to its
    // end.
    if (_animationState != ANIMATION_STATE::show) Run(VISIBLE_STATE::show, 0, 0);
}

void ObjectAnimation::SetHide() {
    if (_animationState != ANIMATION_STATE::hide) Run(VISIBLE_STATE::hide, 0, 0);
}

void ObjectAnimation::Stop() {
    // Since the state stays as it was, a Show halted midway is still show_progress: another Show
    // returns early, while SetShow or Hide starts a new run.
    for (const auto& engine : _engines) engine->Stop();
}

void ObjectAnimation::SetParam(VISIBLE_STATE visibleState, float delay) {
    SetParam(visibleState, (visibleState == VISIBLE_STATE::show ? _showParam : _hideParam)._speed, delay);
}

void ObjectAnimation::SetParam(VISIBLE_STATE visibleState, float speed, float delay) {
    // Also covers the call without a speed, which picks the hide speed for `none` before it gets
    // here.
    if (visibleState == VISIBLE_STATE::none) return;
    ObjectAnimation_Params& params = visibleState == VISIBLE_STATE::show ? _showParam : _hideParam;
    params._speed = speed;
    if (delay >= 0) params._delay = delay;
}

void ObjectAnimation::SetMargine(VISIBLE_STATE visibleState, ObjectPosition::MARGIN_TYPE marginType) {
    if (_objectPosition) _objectPosition->SetMargin(visibleState, marginType);
}

float ObjectAnimation::GetAnimationTime(VISIBLE_STATE toVisibleState) const {
    if (toVisibleState == VISIBLE_STATE::none) return 0;
    const float speed = (toVisibleState == VISIBLE_STATE::show ? _showParam : _hideParam)._speed;
    // Zero or less is a time with its sign turned: -0.5 means 0.5 seconds, whatever the distance.
    // A speed of 2 goes on to the first engine, which works out the time from the way that is
    // left. 0 gives no time at all, so without a delay the engines jump.
    if (speed <= 0) return -speed;
    return _engines.empty() ? 0 : _engines.front()->GetAnimationTime(speed, toVisibleState);
}

float ObjectAnimation::GetAnimationDelay(VISIBLE_STATE toVisibleState) const {
    if (toVisibleState == VISIBLE_STATE::none) return 0;
    return (toVisibleState == VISIBLE_STATE::show ? _showParam : _hideParam)._delay;
}

float ObjectAnimation::GetAnimationProgress() const {
    return _engines.empty() ? 0 : _engines.front()->GetAnimationProgress();
}

void ObjectAnimation::Run(VISIBLE_STATE toVisibleState, float time, float delay) {
    const bool shows = toVisibleState == VISIBLE_STATE::show;
    const Action onStart(this, shows ? &ObjectAnimation::OnShow_Start : &ObjectAnimation::OnHide_Start);
    const Action onComplete(this, shows ? &ObjectAnimation::OnShow_Complete : &ObjectAnimation::OnHide_Complete);
    // Set before the engines run, because one that jumps completes inside its Run call and sets
    // the final state. Set afterwards, this would put a finished animation back in progress.
    _animationState = shows ? ANIMATION_STATE::show_progress : ANIMATION_STATE::hide_progress;
    // All are reset before any runs, or one that jumps at once would find the rest complete from their last run.
    for (const auto& engine : _engines) engine->Prepare(toVisibleState, onStart, onComplete);
    for (const auto& engine : _engines) engine->Run(time, delay);
    if (_engines.empty()) onComplete();
}

bool ObjectAnimation::AreEnginesAll(ObjectAnimation_Engine::ENGINE_STATE state) const {
    // True for an empty list, which lets an animation without engines report its start and
    // completion.
    return std::ranges::all_of(_engines, [state](const auto& engine) { return engine->EngineState() == state; });
}

void ObjectAnimation::ReportStart(const ObjectAnimation_Params& params, const Event<void(ObjectAnimation*)>& event) {
    // Each engine's start leads here. With two engines, the first call finds the other still at
    // `none` and returns; the second finds both at `start` and goes on, so the sound plays and the
    // event is raised for the group, not for each engine.
    if (!AreEnginesAll(ObjectAnimation_Engine::ENGINE_STATE::start)) return;
    if (params._soundType != SOUND_TYPE::NONE) {
        AudioController& audio = AudioController::Instance();
        params._isPlayOnce ? audio.PlaySoundOnce(params._soundType) : audio.PlaySound(params._soundType);
    }
    event(this);
    // Taken out of its field before it is called, so a callback that stores a new one for the next
    // run does not lose it.
    _onActionStart.Take()(this);
}

void ObjectAnimation::ReportComplete(ANIMATION_STATE state, const Event<void(ObjectAnimation*)>& event) {
    _animationState = state;
    if (!AreEnginesAll(ObjectAnimation_Engine::ENGINE_STATE::complete)) return;
    event(this);
    // Comes last because the callback may start the next run, which changes the state and the
    // engines. The event's listeners have been told by then.
    _onActionComplete.Take()(this);
}

}  // namespace hayloft
