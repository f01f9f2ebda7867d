/*
 * Alternates between wandering and a startled "tap" animation: the touch stops the walk, and the
 * end of the animation starts it again without a pause.
 */
#include "scenes/pig/Pig_Turkey.h"

#include "camera/CameraController.h"

namespace hayloft {
namespace {

constexpr float kLeftmost = -0.25f;
constexpr float kEdgeMargin = 0.3f;

}  // namespace

void Pig_Turkey::init() {
    _pluginSkeleton->OnSkeletonAnim_AnimationComplete.Add(this, &Pig_Turkey::OnSkeletonAnim_AnimationComplete);
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Pig_Turkey::OnSkeletonAnim_TouchDown};
    // With a half view width of 1.5 it roams from -0.25 to 1.2.
    _wander.Init(*this, {kLeftmost, CameraController::HalfViewWidth() - kEdgeMargin});
}

void Pig_Turkey::SetScared() {
    if (_isCollectComplete) _pluginSkeleton->OnTouch_Down({});
}

std::optional<AnimKeys> Pig_Turkey::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // A second tap lets the running animation finish.
    if (_pluginSkeleton->GetPlayKey() == "tap") return std::nullopt;
    _wander.Stop();
    return keys;
}

void Pig_Turkey::OnSkeletonAnim_AnimationComplete() {
    if (_pluginSkeleton->GetCompleteKey() == "tap") SetMove(0);
}

}  // namespace hayloft
