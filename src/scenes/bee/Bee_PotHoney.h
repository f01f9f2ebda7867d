#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class SpriteRenderer;

// The honey in the pot: a sprite whose height is its level, from 0 to 1.
class Bee_PotHoney : public Component {
public:
    using actionHoney = Action;
    static void Describe(Type<Bee_PotHoney>& type);

    actionHoney OnHoney_AddComplete;

    // Takes the sprite's height as that of a full pot, and empties it.
    void Init();
    void Reset();
    // Pours in the share `p` of a potful.
    void Add(float time, float p);

    // The level that shows, and the one that it is rising to.
    float CurProgress() const { return _curProgress; }
    float NeedProgress() const { return _needProgress; }

private:
    void OnAdd_Update(float progress);
    void OnAdd_Complete();

    Ref<SpriteRenderer> _spriteRenderer;
    float _maxH = 0;
    float _needProgress = 0;
    float _curProgress = 0;
};

}  // namespace hayloft
