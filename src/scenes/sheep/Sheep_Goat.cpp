/*
 * Lets a goat drop its flower and get it back. A tap or snip leads to Fall, landing makes the
 * flower touchable, and a release over the goat ends in Wear, which readies it for another drop.
 */
#include "scenes/sheep/Sheep_Goat.h"

#include "audio/AudioController.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "puzzle/ScreenRoot.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr const char* kFallenPose = "fall";
constexpr float kGroundY = 0;
constexpr float kFallSpeed = 2;

}  // namespace

void Sheep_GoatFlower::Describe(Type<Sheep_GoatFlower>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_containerCollect", &Sheep_GoatFlower::_containerCollect).Required();
    type.Field("_containerFall", &Sheep_GoatFlower::_containerFall).Required();
    type.Handler("OnFall_Complete", &Sheep_GoatFlower::OnFall_Complete);
}

void Sheep_GoatFlower::Fall() {
    // The flag stays set while the flower lies on the ground, so further taps on the goat cannot
    // start a second fall.
    if (std::exchange(_isFalling, true)) return;
    SetContainer(false);
    MoveUnderScreenRoot(*_transform);
    // Speed rather than time is given, so a higher flower falls for longer: 1 unit at speed 2
    // takes half a second.
    Tween::MoveTo(Object(),
                  {.y = kGroundY, .speed = kFallSpeed, .ease = TweenEase::easeInSine, .onComplete = "OnFall_Complete"});
}

void Sheep_GoatFlower::SetContainer(bool isCollect) {
    _containerCollect->SetActive(isCollect);
    _containerFall->SetActive(!isCollect);
}

void Sheep_GoatFlower::OnFall_Complete() {
    _jelly->Play();
    // Saved on landing, because a release away from the goat loads this pose to return the flower
    // to the ground.
    _objectTransformer->Save(kFallenPose, true);
    SetTouchable(true);
}

void Sheep_GoatFlower::onTouch_UpUniversal(const Touches&) {
    // Tested before SnapBack or Load can move the flower from where it was let go.
    const bool isOnGoat = !RaycastColliders(_transform->Position(), "goat", 1).empty();
    _jelly->Play();
    if (!isOnGoat) {
        _objectTransformer->Load(kFallenPose, false);
        return;
    }
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    SnapBack(*this);
    Wear();
}

void Sheep_GoatFlower::Wear() {
    SetContainer(true);
    SetTouchable(false);
    _isFalling = false;
}

void Sheep_Goat::Describe(Type<Sheep_Goat>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_goatFlower", &Sheep_Goat::_goatFlower).Required();
}

void Sheep_Goat::OnScissors_Update(Vec3) {
    // A snip during another animation is ignored, whereas a tap goes to DropFlower whatever is
    // playing.
    if (_pluginSkeleton->GetPlayKey() != "idle") return;
    _pluginSkeleton->Play({"scissors", "idle"});
    DropFlower();
}

void Sheep_Goat::DropFlower() {
    if (_goatFlower->IsCollectComplete()) _goatFlower->Fall();
}

}  // namespace hayloft
