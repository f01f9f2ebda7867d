/*
 * Steps a renderer through a list of sprites at a set rate. Changes of state go through Enter,
 * which ends the running routine and starts a new one for play alone. The place in the list is
 * kept outside the routine, so that Resume goes on with the picture after the one where Pause left
 * off.
 */
#include "motion/SpriteAnimation.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"

namespace hayloft {

void SpriteAnimation::Describe(Type<SpriteAnimation>& type) {
    type.Field("_spriteRenderer", &SpriteAnimation::_spriteRenderer).OrOwn().Required();
    type.Field("_fps", &SpriteAnimation::_fps);
    type.Field("_loopType", &SpriteAnimation::_loopType);
    type.Field("_completeAction", &SpriteAnimation::_completeAction);
    type.Field("_isPlayFromAwake", &SpriteAnimation::_isPlayFromAwake);
    type.Field("_sprites", &SpriteAnimation::_sprites);
}

void SpriteAnimation::Check(ContentCheck& check) const {
    // The routine divides by the rate as soon as it has a picture to show.
    check.Require(_sprites.empty() || _fps > 0, "_fps", "must be above 0");
}

void SpriteAnimation::OnCreate() {
    if (_isPlayFromAwake) Play();
}

void SpriteAnimation::Play() {
    _curImg = 0;
    Enter(ANIMATION_STATE::play);
}

void SpriteAnimation::Play(Action onCompleteAction) {
    _onCompleteAction = std::move(onCompleteAction);
    Play();
}

bool SpriteAnimation::Stop() {
    _curImg = 0;
    return Enter(ANIMATION_STATE::stop);
}

bool SpriteAnimation::Pause() {
    return Enter(ANIMATION_STATE::pause);
}

bool SpriteAnimation::Resume() {
    return _animationState == ANIMATION_STATE::pause && Enter(ANIMATION_STATE::play);
}

bool SpriteAnimation::Enter(ANIMATION_STATE state) {
    const bool isNew = std::exchange(_animationState, state) != state;
    // Ended even when play follows play, or two routines would advance the same index.
    StopRoutine("OnAnimation_Update");
    if (state == ANIMATION_STATE::play) StartRoutine("OnAnimation_Update", OnAnimation_Update());
    return isNew;
}

Routine SpriteAnimation::OnAnimation_Update() {
    if (!_sprites.empty()) _spriteRenderer->SetEnabled(true);
    // What one picture overstays is taken from the next, which keeps the pace at any frame rate.
    float wait = 0;
    while (true) {
        // Counts before it shows: of three pictures a single run shows 1 and 2, and a loop 1, 2,
        // 0, 1.
        if (++_curImg >= std::ssize(_sprites)) {
            _curImg = 0;
            if (_loopType == LOOP_TYPE::none) break;
            if (_sprites.empty()) co_return;
        }
        _spriteRenderer->SetSprite(_sprites[_curImg]);
        // At 10 pictures a second and frames of 0.03 s, the first waits four frames and ends at
        // -0.02, so the next begins with 0.08.
        for (wait += 1 / _fps; wait > Time::kTolerance; wait -= Time::Delta()) co_await NextFrame();
    }
    if (_completeAction == COMPLETE_ACTION::sprite_enable) _spriteRenderer->SetEnabled(false);
    _onCompleteAction.Take()();
}

}  // namespace hayloft
