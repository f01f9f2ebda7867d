/*
 * Plays queued step lists in a routine. The Play overloads that take names or lists stop what
 * runs, queue copies of the lists and start OnAnimation, which takes one list after another off
 * the queue. PlayNames then asks the list for each name, sets the animator's parameters and waits
 * out the clip. Stop and OnAnimation share the queue and a stop counter.
 */
#include "common/Animator_Player.h"

#include "common/Animator_Anim.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

constexpr char kCycleOffset[] = "CycleOffset";

}  // namespace

void Animator_Player::Describe(Type<Animator_Player>& type) {
    type.Field("_animator", &Animator_Player::_animator).OrOwn().Required();
    type.Field("_isPaused", &Animator_Player::_isPaused);
    type.Field("_idleX", &Animator_Player::_idleX);
}

void Animator_Player::Play(const Names& names) {
    Play(nullptr, nullptr, names);
}

void Animator_Player::Play(Action onPlayStart, Action onPlayComplete, const Names& names) {
    Play(std::move(onPlayStart), std::move(onPlayComplete), std::vector{Animator_Anim(names)});
}

void Animator_Player::Play(LOOP_TYPE loopType, const Names& names) {
    Play(std::vector{Animator_Anim(loopType, names)});
}

void Animator_Player::Play(const std::vector<Animator_Anim>& anims) {
    // Stop empties the queue, so the new lists can only be added after it.
    Stop();
    for (const Animator_Anim& anim : anims) AddAnim(anim);
    Play();
}

void Animator_Player::Play(Action onPlayStart, Action onPlayComplete, const std::vector<Animator_Anim>& anims) {
    // OnAnimation begins by calling the start callback, so both callbacks have to be stored before
    // the routine starts.
    _onPlayStart = std::move(onPlayStart);
    _onPlayComplete = std::move(onPlayComplete);
    Play(anims);
}

void Animator_Player::Play() {
    StartRoutine("OnAnimation", OnAnimation());
}

// Ends playback without calling _onPlayComplete, which only OnAnimation does when its queue has
// run out.
void Animator_Player::Stop() {
    _animator->ResetTriggers();
    StopRoutine("OnAnimation");
    ++_stopCount;
    _animsStack.clear();
    _playAnim.reset();
    _animator->StopPlayback();
    _animator->Rebind();
}

void Animator_Player::AddAnim(const Animator_Anim& anim) {
    // The queue gets its own copy, because playing uses up a list's stack and raises its pass
    // counter. The caller's list stays as it was.
    _animsStack.push_back(std::make_shared<Animator_Anim>(anim));
}

std::shared_ptr<Animator_Anim> Animator_Player::GetAnim() {
    if (_animsStack.empty()) return nullptr;
    std::shared_ptr<Animator_Anim> first = std::move(_animsStack.front());
    _animsStack.pop_front();
    return first;
}

std::string Animator_Player::PlayAnimName() const {
    return _playAnim ? _playAnim->PlayAnimName() : "";
}

float Animator_Player::GetAnimationLenght(std::string_view animName) const {
    for (const Asset<AnimationClip>& clip : _animator->Clips()) {
        if (clip->name == animName) return clip->length;
    }
    return 0;
}

bool Animator_Player::CheckParams(std::string_view paramName, Animator::ParameterType type) const {
    return _animator->HasParameter(paramName, type);
}

Routine Animator_Player::OnAnimation() {
    // Noted before the start callback, which may itself call Stop or a new Play. If the count has
    // gone from 4 to 5 on return, this routine ends and leaves the queue to the newer one.
    const int stopCount = _stopCount;
    _onPlayStart();
    if (stopCount != _stopCount) co_return;
    while ((_playAnim = GetAnim())) co_await PlayNames(_playAnim);
    // The loop has left _playAnim empty, so PlayAnimName gives the empty text inside this
    // callback.
    _onPlayComplete();
}

Routine Animator_Player::PlayNames(std::shared_ptr<Animator_Anim> anim) {
    std::uint64_t passBegan = Time::Frame();
    for (std::string name = anim->GetNext(); !name.empty(); name = anim->GetNext()) {
        // Has to follow GetNext, which raises the pass counter that the delay depends on. The
        // delay applies to each name of the first pass, not just to the first name.
        const float delay = anim->GetStartPlayDelay();
        const float offset = anim->GetCycleOffset();
        const float speed = anim->GetSpeed();
        // A clip of 2 s at speed 2 with an offset of 0.25 takes 2 / 2 * 0.75 = 0.75 s. A name
        // without a clip has length 0 and is not waited for.
        const float clipTime = GetAnimationLenght(name) / speed * (1 - offset);

        if (delay > 0) co_await Seconds(delay);
        _animator->SetSpeed(speed);
        if (CheckParams(kCycleOffset, Animator::ParameterType::Float)) _animator->SetFloat(kCycleOffset, offset);
        // A name without a trigger is passed over here, but its clip time is still waited for.
        if (CheckParams(name, Animator::ParameterType::Trigger)) _animator->SetTrigger(name);
        if (clipTime > 0) co_await Seconds(clipTime);

        if (anim->IsBetweenPasses()) {
            // A loop over names without clips would otherwise never let the frame end.
            if (passBegan == Time::Frame()) co_await NextFrame();
            passBegan = Time::Frame();
        }
    }
}

}  // namespace hayloft
