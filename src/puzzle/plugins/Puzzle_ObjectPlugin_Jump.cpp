/*
 * Makes the owner hop by a position shake and lands it with a jelly wobble. Jump plays the jump
 * key; the hop then starts either from that animation's start event, with its length, or at once
 * with a random time. Both ways meet in SetJump, and the end of the shake leads to
 * OnJump_Complete, which restores eating and the idle animation before it tells the callers.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

// An animation that runs from 0.2 to 1.2 gives a hop of 0.5.
float HopTime(const TrackEntry& animation) {
    return (animation.AnimationEnd() - animation.AnimationStart()) / 2;
}

void Hop(Shake_Position& shake, float time, Vec2 heights) {
    shake.Play({"time", time, "amplitude", Random::Range(heights)});
}

void Puzzle_ObjectPlugin_Jump::Describe(Type<Puzzle_ObjectPlugin_Jump>& type) {
    type.Field("_shakePosition", &Puzzle_ObjectPlugin_Jump::_shakePosition).OrOwn().Required();
    type.Field("_timeRange", &Puzzle_ObjectPlugin_Jump::_timeRange);
    type.Field("_amplitudeRange", &Puzzle_ObjectPlugin_Jump::_amplitudeRange);
    type.Field("_usingAnimTime", &Puzzle_ObjectPlugin_Jump::_usingAnimTime);
    type.Field("_jumpKey", &Puzzle_ObjectPlugin_Jump::_jumpKey);
    type.Field("_idleKey", &Puzzle_ObjectPlugin_Jump::_idleKey);
}

void Puzzle_ObjectPlugin_Jump::CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const {
    // Landing plays the owner's jelly without a test.
    check.Require(owner.Jelly() != nullptr, "_jelly", "a hopper lands with one");
    const auto* player = owner.GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    // The start handler compares the key found for the animation with the jump key. An animation
    // that an earlier clip also lists would be found under that clip's key, and no hop would
    // start.
    check.Require(!_usingAnimTime || (player && player->PlaysOnce(_jumpKey)), "_plugins",
                  fmt::format("a hopper needs animations of its own, that do not loop, for the key \"{}\"", _jumpKey));
}

void Puzzle_ObjectPlugin_Jump::init() {
    _pluginEating = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_Eating>();
    _pluginSkeleton = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    _shakePosition->OnShake_Complete = {this, &Puzzle_ObjectPlugin_Jump::OnJump_Complete};
    if (!_usingAnimTime) return;
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Puzzle_ObjectPlugin_Jump::OnSkeletonAnim_AnimationStart);
}

void Puzzle_ObjectPlugin_Jump::Jump(actionObjectPlugin onActionComplete) {
    // Stored before Play, which may bring on the start event and with it the hop. A callback still
    // waiting from an earlier jump is replaced without being called.
    _onActionComplete = std::move(onActionComplete);
    if (_pluginEating) _pluginEating->SetActive(false);
    if (_pluginSkeleton) _pluginSkeleton->Play({_jumpKey});
    if (!_usingAnimTime) SetJump(Random::Range(_timeRange));
}

void Puzzle_ObjectPlugin_Jump::OnSkeletonAnim_AnimationStart() {
    const TrackEntryPtr& started = _pluginSkeleton->StartTrackEntry();
    // With the default key "tap", the skeleton plugin's own answer to a press also starts a hop
    // here, without a call of Jump.
    if (_pluginSkeleton->GetKey(started) == _jumpKey) SetJump(HopTime(*started));
}

void Puzzle_ObjectPlugin_Jump::SetJump(float time) {
    _isJump = true;
    Hop(*_shakePosition, time, _amplitudeRange);
    OnObjectPlugin_JumpStart(this);
}

void Puzzle_ObjectPlugin_Jump::OnJump_Complete() {
    if (_pluginEating) _pluginEating->SetActive(true);
    _puzzleObject->Jelly()->Play();
    // Idle comes before the callbacks, so that an animation they start is not replaced by it.
    if (_pluginSkeleton) _pluginSkeleton->Play({_idleKey});
    _isJump = false;
    // The callback is taken out before it runs, so it can order another jump with a callback of
    // its own.
    _onActionComplete.Take()(this);
    OnObjectPlugin_JumpComplete(this);
}

}  // namespace hayloft
