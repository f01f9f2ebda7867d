/*
 * Empties a food's place and lets it fill again by scaling a transform up from zero. EatComplete
 * and FallComplete may lead to Grow, which restores the placed pose and starts a delayed tween
 * that reports back through handlers called by name. The _isGrow flag covers the whole run, delay
 * included, so a second request meanwhile does nothing.
 */
#include "puzzle/eating/Puzzle_ObjectPlugin_Grow.h"

#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Grow::Describe(Type<Puzzle_ObjectPlugin_Grow>& type) {
    type.Field("_growTransform", &Puzzle_ObjectPlugin_Grow::_growTransform).OrOwn().Required();
    type.Field("_delayRange", &Puzzle_ObjectPlugin_Grow::_delayRange);
    type.Field("_timeRange", &Puzzle_ObjectPlugin_Grow::_timeRange);
    type.Field("_growEatingComplete", &Puzzle_ObjectPlugin_Grow::_growEatingComplete);
    type.Field("_growFallComplete", &Puzzle_ObjectPlugin_Grow::_growFallComplete);
    // The tween in Grow finds these two by their strings, so the names must match.
    type.Handler("OnGrow_Update", &Puzzle_ObjectPlugin_Grow::OnGrow_Update);
    type.Handler("OnGrow_Complete", &Puzzle_ObjectPlugin_Grow::OnGrow_Complete);
}

void Puzzle_ObjectPlugin_Grow::CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const {
    // The rest of the class counts on this plugin being there.
    check.Require(owner.GetPlugin<Puzzle_ObjectPlugin_Food>() != nullptr, "_plugins", "only food can regrow");
}

void Puzzle_ObjectPlugin_Grow::init() {
    _pluginFood = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_Food>();
}

void Puzzle_ObjectPlugin_Grow::Grow() {
    if (std::exchange(_isGrow, true)) return;
    const float delay = Random::Range(_delayRange);
    const float time = Random::Range(_timeRange);
    _puzzleObject->GetObjectTransformer().Load(Puzzle_Object::kPlacedPose, false);
    _pluginFood->ReInit();
    // The scale drops to zero before the delay begins, so the food is not seen while it waits.
    Plat();
    Tween::Value(Object(), {.time = time,
                            .delay = delay,
                            .ease = TweenEase::easeOutBack,
                            .onUpdate = "OnGrow_Update",
                            .onComplete = "OnGrow_Complete"});
}

void Puzzle_ObjectPlugin_Grow::EatComplete() {
    if (_growEatingComplete) Grow();
}

void Puzzle_ObjectPlugin_Grow::FallComplete() {
    if (_growFallComplete) Grow();
}

void Puzzle_ObjectPlugin_Grow::OnGrow_Update(float t) {
    // easeOutBack carries t a little past 1 before it settles, so the food swells briefly.
    _growTransform->SetLocalScale({t, t, 1});
}

void Puzzle_ObjectPlugin_Grow::OnGrow_Complete() {
    // Cleared before the event, so that a listener can call Grow again at once.
    _isGrow = false;
    // A fall leaves the bounds as they were in mid-spin.
    _puzzleObject->GetObjectSize().ReInit();
    _pluginFood->SetActive(true);
    OnObjectPlugin_GrowComplete(this);
}

}  // namespace hayloft
