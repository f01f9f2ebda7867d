/*
 * Crawls, rests and crawls on, as each arrival orders the next move. A tap breaks this loop and
 * hides the snail; after a random wait it shows itself and moves again without delay. Touches are
 * off while it hides, wobbles or comes out.
 */
#include "scenes/veggies/Veggies_Snail.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/scene/Random.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kCrawlSpeed = 0.1f;
constexpr float kLeastShareOfRange = 0.25f;
constexpr Vec2 kRestTime{4, 8};
constexpr Vec2 kHideTime{3, 6};

}  // namespace

void Veggies_Snail::init() {
    _moveRange = {0, CameraController::HalfViewWidth() - _objectSize->Size().x};
    // With a half width of 9 and a snail 1 wide, the range is 0 to 8 and the least distance 2. The
    // absolute value keeps it from going negative if the snail is wider than half the view.
    _mindist = kLeastShareOfRange * std::abs(_moveRange.y);
    _pluginSkeleton->OnSkeletonAnim_TouchDown = IgnoreTaps();
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
}

float Veggies_Snail::GetPos() const {
    return FarEnoughX(_moveRange, _transform->Position().x, _mindist);
}

void Veggies_Snail::Move(float delay) {
    _pluginMove->Move(GetPos(), kCrawlSpeed, delay, TweenEase::linear, {this, &Veggies_Snail::OnMove_Start},
                      {this, &Veggies_Snail::OnMove_Complete});
}

void Veggies_Snail::OnMove_Start() {
    _pluginSkeleton->Play({"move"});
}

void Veggies_Snail::OnMove_Complete() {
    _pluginSkeleton->Play({"idle"});
    Move(Random::Range(kRestTime));
}

void Veggies_Snail::onTouch_Down(const Touches&) {
    SetTouchable(false);
    if (std::exchange(_isHide, true)) {
        // The old wait must not bring the snail out during the wobble; SetHideWait draws a new one
        // afterwards.
        StopRoutine("OnHide_Wait");
        _jelly->Play({this, &Veggies_Snail::SetHideWait});
    } else {
        _pluginMove->Stop();
        _pluginSkeleton->Play({this, &Veggies_Snail::SetHideWait}, {"hide"});
    }
}

void Veggies_Snail::SetHideWait() {
    StartRoutine("OnHide_Wait", OnHide_Wait(Random::Range(kHideTime)));
    SetTouchable(true);
}

Routine Veggies_Snail::OnHide_Wait(float delay) {
    co_await Seconds(delay);
    // _isHide is still true here, so a tap during the show animation would be taken for one on a
    // hidden snail.
    SetTouchable(false);
    _pluginSkeleton->Play({this, &Veggies_Snail::OnShow_Complete}, {"show"});
}

void Veggies_Snail::OnShow_Complete() {
    _isHide = false;
    SetTouchable(true);
    Move(0);
}

}  // namespace hayloft
