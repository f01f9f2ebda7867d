#pragma once

#include "common/GeneralEnums.h"
#include "platform/scene/Component.h"

namespace hayloft {

class SpriteRenderer;

// One squeeze's worth of a comb's honey, which fades as it runs out. Its state is `show` while it is full.
class Bee_Honeycomb_Cell : public Component {
public:
    using actionCell = Callback<void(Bee_Honeycomb_Cell*)>;
    static void Describe(Type<Bee_Honeycomb_Cell>& type);

    // Fills it.
    void Init();
    // The callback is one-shot.
    void Hide(float time, actionCell onActionComplete);
    ANIMATION_STATE AnimationState() const { return _animationState; }

private:
    void OnColor_Update(float alpha);
    void OnColor_Complete();

    Ref<SpriteRenderer> _spriteRenderer;
    ANIMATION_STATE _animationState = ANIMATION_STATE::show;
    actionCell _onActionComplete;
};

}  // namespace hayloft
