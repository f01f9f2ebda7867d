#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animator/Animator.h"

namespace hayloft {

class Animator_Anim;

// Plays a queue of step lists on an animator: fires each name's trigger, and waits as long as its clip lasts.
// Its callbacks stay stored, and fire again, until a play replaces them.
class Animator_Player : public Component {
public:
    enum class LOOP_TYPE { none, loop, pingpong, random };
    using Names = std::vector<std::string>;

    static void Describe(Type<Animator_Player>& type);

    void Init(std::string idleX) { _idleX = std::move(idleX); }

    // Each of these stops what is playing. The first clears the callbacks.
    void Play(const Names& names);
    void Play(Action onPlayStart, Action onPlayComplete, const Names& names);
    void Play(LOOP_TYPE loopType, const Names& names);
    void PlayLoop(const Names& names) { Play(LOOP_TYPE::loop, names); }
    void PlayRandom(const Names& names) { Play(LOOP_TYPE::random, names); }
    void Play(const std::vector<Animator_Anim>& anims);
    void Play(Action onPlayStart, Action onPlayComplete, const std::vector<Animator_Anim>& anims);

    // Plays the queue as it stands.
    void Play();
    void Stop();
    void AddAnim(const Animator_Anim& anim);
    // Takes the first step list off the queue; none when it is empty.
    std::shared_ptr<Animator_Anim> GetAnim();

    const Animator_Anim* PlayAnim() const { return _playAnim.get(); }
    std::string PlayAnimName() const;
    // In seconds; 0 for a name that no clip has.
    float GetAnimationLenght(std::string_view animName) const;
    bool CheckParams(std::string_view paramName, Animator::ParameterType type) const;

private:
    Routine OnAnimation();
    Routine PlayNames(std::shared_ptr<Animator_Anim> anim);

    Ref<Animator> _animator;
    bool _isPaused = true;
    std::deque<std::shared_ptr<Animator_Anim>> _animsStack;
    std::shared_ptr<Animator_Anim> _playAnim;
    std::string _idleX;
    Action _onPlayStart;
    Action _onPlayComplete;
    // Tells the routine that its start callback has ended it.
    int _stopCount = 0;
};

}  // namespace hayloft
