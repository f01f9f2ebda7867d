/*
 * Handles taps on a calf and a dog that may carry a bee. The calf stops eating, strolls off and
 * resumes when its move completes. The dog filters taps through a callback of its skeleton plugin
 * and starts a sound with one of its clips. The bee is sent on when the calf's move starts, or as
 * soon as the dog accepts the tap.
 */
#include "scenes/bee/Bee_Animals.h"

#include "audio/AudioController.h"
#include "camera/CameraController.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

namespace hayloft {
namespace {

constexpr float kCalfEdgeMargin = 0.45f;
constexpr float kCalfRightmost = -0.5f;
constexpr float kCalfSpeed = 0.1f;
// A stroll covers at least one of so many parts of the range.
constexpr float kCalfRangeParts = 4;
// From the start of the dog's ball game to the first bounce.
constexpr float kBallBounceDelay = 1;

}  // namespace

void Bee_Calf::init() {
    _pluginEating = GetPlugin<Puzzle_ObjectPlugin_Eating>();
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    // The left end follows the view: with a half width of 5, the range runs from -4.55 to -0.5.
    _pluginMove->SetRangeX({kCalfEdgeMargin - CameraController::HalfViewWidth(), kCalfRightmost}, kCalfRangeParts);
}

void Bee_Calf::onTouch_Down(const Touches&) {
    // Eating and touch stay off until OnMove_Complete, so a second tap cannot start another stroll
    // midway.
    _pluginEating->SetActive(false);
    SetTouchable(false);
    _pluginMove->Move(_pluginMove->GetPosX(), kCalfSpeed, 0, TweenEase::linear, {this, &Bee_Calf::OnMove_Start},
                      {this, &Bee_Calf::OnMove_Complete});
}

void Bee_Calf::OnMove_Start() {
    _pluginSkeleton->Play({"move"});
    SendBeeOn();
}

void Bee_Calf::OnMove_Complete() {
    _pluginEating->SetActive(true);
    SetTouchable(true);
    _pluginSkeleton->Play({"happy", "idle"});
}

void Bee_Dog::init() {
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Bee_Dog::OnSkeletonAnim_AnimationStart);
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Bee_Dog::OnSkeletonAnim_TouchDown};
}

std::optional<AnimKeys> Bee_Dog::OnSkeletonAnim_TouchDown(AnimKeys defAnims) {
    if (_pluginSkeleton->GetPlayKey() == "tap") return std::nullopt;
    SendBeeOn();
    return defAnims;
}

void Bee_Dog::OnSkeletonAnim_AnimationStart() {
    // This tests the clip's own name, not the play key, so other clips start without the sound.
    if (_pluginSkeleton->StartTrackEntry()->Name() != "tap_2") return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Animals_dog_bee_ball, kBallBounceDelay);
}

}  // namespace hayloft
