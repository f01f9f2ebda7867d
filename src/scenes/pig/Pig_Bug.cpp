/*
 * Lets a beetle with a random skin wander across the view and hop when tapped. SetJump halts the
 * wandering and starts the hop, whose end calls OnJump_Complete, which sends the beetle running
 * again without a pause.
 */
#include "scenes/pig/Pig_Bug.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/ObjectPosition.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

namespace hayloft {
namespace {

// A run covers at least one of so many parts of the range.
constexpr float kRangeParts = 8;
constexpr float kHopTime = 0.4f;

}  // namespace

void Pig_Bug::Describe(Type<Pig_Bug>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakePosition", &Pig_Bug::_shakePosition).Required();
    type.Field("_objectPosition", &Pig_Bug::_objectPosition).OrOwn().Required();
    type.Field("_skins", &Pig_Bug::_skins).Required();
    type.Field("_points", &Pig_Bug::_points);
}

void Pig_Bug::init() {
    _shakePosition->OnShake_Complete = {this, &Pig_Bug::OnJump_Complete};
    _pluginSkeleton->SetSkin(Helper::GetListRnd(_skins));
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Pig_Bug::OnSkeletonAnim_TouchDown};
    _objectPosition->Init();
    // Keeps its centre a full width inside either edge: half a view of 5 and a width of 1 give a
    // range from -4 to 4.
    const float farthest = CameraController::HalfViewWidth() - _objectSize->Size().x;
    _wander.Init(*this, {-farthest, farthest}, kRangeParts);
    _wander.SetMove();
}

void Pig_Bug::SetJump() {
    // The flag stays up until the hop ends, so further taps meanwhile cannot restart it.
    if (std::exchange(_isJump, true)) return;
    _wander.Stop();
    _pluginSkeleton->Play({"idle"});
    Hop(*_shakePosition, kHopTime);
}

void Pig_Bug::OnJump_Complete() {
    _isJump = false;
    _pluginSkeleton->Play({"idle"});
    SetMove(0);
}

}  // namespace hayloft
