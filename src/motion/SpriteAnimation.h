#pragma once

#include <vector>

#include "platform/render/SpriteRenderer.h"

namespace hayloft {

// Shows sprites one after the other, beginning with the second: the first is the picture at rest.
class SpriteAnimation : public Component {
public:
    NAMED_MEMBER_ENUM(LOOP_TYPE, none, loop);
    // `sprite_enable` switches the renderer off at the end of a single run.
    NAMED_MEMBER_ENUM(COMPLETE_ACTION, none, sprite_enable);
    NAMED_MEMBER_ENUM(ANIMATION_STATE, play, stop, pause);
    static void Describe(Type<SpriteAnimation>& type);

    // Keeps the stored callback.
    void Play();
    void Play(Action onCompleteAction);
    // Each says whether it changed anything.
    bool Stop();
    bool Pause();
    bool Resume();

    void Check(ContentCheck& check) const override;

protected:
    void OnCreate() override;

private:
    // Gives whether the state is a new one.
    bool Enter(ANIMATION_STATE state);
    Routine OnAnimation_Update();

    Ref<SpriteRenderer> _spriteRenderer;
    float _fps = 0;
    LOOP_TYPE _loopType = LOOP_TYPE::loop;
    COMPLETE_ACTION _completeAction = COMPLETE_ACTION::none;
    bool _isPlayFromAwake = false;
    std::vector<Asset<Sprite>> _sprites;

    int _curImg = 0;
    ANIMATION_STATE _animationState = ANIMATION_STATE::stop;
    Action _onCompleteAction;
};

}  // namespace hayloft
