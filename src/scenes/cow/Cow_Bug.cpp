/*
 * A tap starts a chain in which each stage starts the next when it completes: hop, jelly, then a
 * run to a new spot. Touch is off from the tap until the run is set going, so the chain cannot be
 * started twice, but a running beetle can be tapped again.
 */
#include "scenes/cow/Cow_Bug.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {
namespace {

constexpr float kLeftmost = 0.75f;
constexpr float kEdgeMargin = 0.05f;
constexpr float kSpeed = 1;
// A run covers at least one of so many parts of the range.
constexpr float kRangeParts = 3;
constexpr Vec2 kHopTime{0.45f, 0.6f};

}  // namespace

void Cow_Bug::Describe(Type<Cow_Bug>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakePosition", &Cow_Bug::_shakePosition).Required();
}

void Cow_Bug::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    _shakePosition->OnShake_Complete = {this, &Cow_Bug::OnJump_Complete};
    // The right end follows the width of the view, so the range has to be worked out at run time.
    const float rightmost = CameraController::HalfViewWidth() - kEdgeMargin + _objectSize->GetLocalDistance(1, 0).x;
    _moveBorder = {kLeftmost, rightmost};
    // With a right end of 3.75 the range is 3 wide and a run covers at least 1. From the middle
    // either end is half the range away, so a third can be met from anywhere. With fewer than two
    // parts it could not.
    _mindist = std::abs(kLeftmost - rightmost) / kRangeParts;
}

void Cow_Bug::onTouch_Down(const Touches&) {
    SetTouchable(false);
    _pluginSkeleton->Play({"idle"});
    _pluginMove->Stop();
    Hop(*_shakePosition, Random::Range(kHopTime));
}

void Cow_Bug::OnJump_Complete() {
    _jelly->Play({this, &Cow_Bug::Move});
}

void Cow_Bug::Move() {
    const float x = FarEnoughX(_moveBorder, _transform->Position().x, _mindist);
    _pluginMove->Move(x, kSpeed, 0, TweenEase::linear, {this, [this] { _pluginSkeleton->Play({"run"}); }},
                      {this, [this] { _pluginSkeleton->Play({"idle"}); }});
    SetTouchable(true);
}

}  // namespace hayloft
