/*
 * Runs the chicken as a loop of callbacks: walk, eat, idle, pause, and walk again. A fright
 * replaces the walk with a flight, and a hop stops whichever movement is under way and starts one
 * again when it lands. The skeleton's time scale follows the ground speed while it moves and goes
 * back to 1 for the other animations.
 */
#include "scenes/scarecrow/Scarecrow_Chiken.h"

#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "scenes/scarecrow/Scarecrow_ChikenMove.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

// After being placed, and after a flight.
constexpr float kSettleTime = 2;
constexpr float kRandomPause = -1;

}  // namespace

void Scarecrow_Chiken::Describe(Type<Scarecrow_Chiken>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_move", &Scarecrow_Chiken::_move).Required();
    type.Field("_strideSpeed", &Scarecrow_Chiken::_strideSpeed);
}

void Scarecrow_Chiken::Walk(float delay) {
    _move->Walk(delay, {this, &Scarecrow_Chiken::OnWalk_Start}, {this, &Scarecrow_Chiken::OnWalk_Complete});
}

void Scarecrow_Chiken::Scared() {
    // The exchange sets the flag and drops repeated frights in one step. Before the chicken is
    // placed the flag stays untouched.
    if (!_isCollectComplete || std::exchange(_isScared, true)) return;
    // A fright in the middle of a hop is only noted, and the landing starts the flight.
    if (!_isTapAnim) Flee();
}

void Scarecrow_Chiken::init() {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
    // The jump plugin is optional; without it the chicken just walks and flees.
    if (_pluginJump) {
        _pluginJump->OnObjectPlugin_JumpStart = {this, &Scarecrow_Chiken::OnObjectPlugin_JumpStart};
        _pluginJump->OnObjectPlugin_JumpComplete = {this, &Scarecrow_Chiken::OnObjectPlugin_JumpComplete};
    }
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Scarecrow_Chiken::OnSkeletonAnim_TouchDown};
    _move->Init(this);
}

void Scarecrow_Chiken::setCollect_Complete() {
    SetTouchable(true);
    Walk(kSettleTime);
}

void Scarecrow_Chiken::Flee() {
    _move->Scared({this, &Scarecrow_Chiken::OnScared_Start}, {this, &Scarecrow_Chiken::OnScared_Complete});
}

void Scarecrow_Chiken::Stride() {
    SetPace(StridePace(_move->Speed(), _strideSpeed, _transform->Scale().y));
    _pluginSkeleton->Play({"walk"});
}

void Scarecrow_Chiken::OnWalk_Start() {
    // Cleared here and not at the end of the flight, so that during the two seconds of settling
    // neither a tap nor a new fright has an effect.
    _isScared = false;
    Stride();
}

void Scarecrow_Chiken::OnWalk_Complete() {
    // Otherwise "eat" would play at the pace of the walk.
    SetPace(1);
    _pluginSkeleton->Play({this, &Scarecrow_Chiken::OnAnimation_EatStart},
                          {this, &Scarecrow_Chiken::OnAnimation_EatComplete}, {"eat"});
}

void Scarecrow_Chiken::OnAnimation_EatComplete() {
    _pluginSkeleton->Play({"idle"});
    Walk(kRandomPause);
}

void Scarecrow_Chiken::OnScared_Complete() {
    SetPace(1);
    _pluginSkeleton->Play({"idle"});
    Walk(kSettleTime);
}

void Scarecrow_Chiken::OnObjectPlugin_JumpStart(Puzzle_ObjectPlugin*) {
    _isTapAnim = true;
    // Without this the walk would carry on beneath the hop.
    _move->Stop();
    SetPace(1);
}

void Scarecrow_Chiken::OnObjectPlugin_JumpComplete(Puzzle_ObjectPlugin*) {
    _isTapAnim = false;
    _isScared ? Flee() : Walk(kRandomPause);
}

std::optional<AnimKeys> Scarecrow_Chiken::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // No tap animation while scared, so a tap cannot break off the flight.
    if (_isScared) return std::nullopt;
    return keys;
}

}  // namespace hayloft
