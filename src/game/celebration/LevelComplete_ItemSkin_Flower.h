#pragma once

#include <vector>

#include "game/celebration/LevelComplete_ItemSkin.h"
#include "platform/render/SpriteRenderer.h"

namespace hayloft {

// One of several flowers, which bursts at the first tap.
class LevelComplete_ItemSkin_Flower : public LevelComplete_ItemSkin {
public:
    static void Describe(Type<LevelComplete_ItemSkin_Flower>& type);

protected:
    void onTouch_Down() override;
    void init() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Shake_Rotation> _shakeRotation;
    Ref<ExtPaticleSystem> _extPaticleSystem;
    std::vector<Asset<Sprite>> _skins;
};

}  // namespace hayloft
