/*
 * Gives the item a random flower that swings to a random side, and at a tap swaps the picture for
 * the shared burst.
 */
#include "game/celebration/LevelComplete_ItemSkin_Flower.h"

#include "common/Helper.h"
#include "motion/ExtPaticleSystem.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void LevelComplete_ItemSkin_Flower::Describe(Type<LevelComplete_ItemSkin_Flower>& type) {
    type.Base<LevelComplete_ItemSkin>();
    type.Field("_spriteRenderer", &LevelComplete_ItemSkin_Flower::_spriteRenderer).Required();
    type.Field("_shakeRotation", &LevelComplete_ItemSkin_Flower::_shakeRotation).Required();
    type.Field("_extPaticleSystem", &LevelComplete_ItemSkin_Flower::_extPaticleSystem).Required();
    type.Field("_skins", &LevelComplete_ItemSkin_Flower::_skins).Required();
}

void LevelComplete_ItemSkin_Flower::init() {
    _spriteRenderer->SetSprite(Helper::GetListRnd(_skins));
    // A pooled item may come back from a burst, which left the picture switched off.
    _spriteRenderer->SetEnabled(true);
    Swing(*_shakeRotation, Helper::GetSignRnd());
}

void LevelComplete_ItemSkin_Flower::onTouch_Down() {
    // Only the renderer goes off; the object stays active for the particles.
    _spriteRenderer->SetEnabled(false);
    Burst(*_shakeRotation, *_extPaticleSystem);
}

}  // namespace hayloft
