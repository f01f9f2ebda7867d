/*
 * Holds what the skins of falling items share: Init stores the item and its callback before the
 * skin's own init runs, and Burst leads through the particles to OnHide_Complete.
 */
#include "game/celebration/LevelComplete_ItemSkin.h"

#include "audio/AudioController.h"
#include "game/celebration/LevelComplete_Item.h"
#include "motion/ExtPaticleSystem.h"
#include "motion/Shakes.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"

namespace hayloft {
namespace {

constexpr Vec2 kSwingDegrees{25, 30};

}  // namespace

void LevelComplete_ItemSkin::Init(LevelComplete_Item* item, Action onHideComplete) {
    _item = item;
    _onHideComplete = std::move(onHideComplete);
    init();
}

void LevelComplete_ItemSkin::Swing(Shake_Rotation& shake, int sign) {
    shake.Play({"amplitude", Random::Range(kSwingDegrees) * static_cast<float>(sign)});
}

void LevelComplete_ItemSkin::Burst(Shake_Rotation& shake, ExtPaticleSystem& particles) {
    // Comes first, so that no second tap starts another burst while the particles play.
    _item->SetTouchable(false);
    Tween::Stop(Object());
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell);
    shake.Stop();
    particles.Play({this, &LevelComplete_ItemSkin::OnHide_Complete});
}

}  // namespace hayloft
