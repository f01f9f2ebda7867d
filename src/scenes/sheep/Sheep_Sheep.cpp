/*
 * Joins a sheep's wool, hops, runs and meals. A successful cut leads to a run, as does a tap by
 * way of a hop and a wobble, provided that the hen has been collected. Eating and touch are off
 * during a run and come back at its end. A bite grows the wool.
 */
#include "scenes/sheep/Sheep_Sheep.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/Idioms.h"
#include "scenes/sheep/Sheep_Birds.h"
#include "scenes/sheep/Sheep_SheepWools.h"

namespace hayloft {
namespace {

constexpr float kLeftmost = 0;
// A run covers at least one of so many parts of the range.
constexpr float kRangeParts = 4;
constexpr float kSpeed = 0.5f;
constexpr float kHopHeight = 0.3f;
// The share of the wool that a bite grows.
constexpr float kGrowthOfBite = 0.33f;

}  // namespace

void Sheep_Sheep::Describe(Type<Sheep_Sheep>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_chiken", &Sheep_Sheep::_chiken).Required();
    type.Field("_particleSystem", &Sheep_Sheep::_particleSystem).Required();
    type.Field("_shakePosition", &Sheep_Sheep::_shakePosition).Required();
    type.Field("_wools", &Sheep_Sheep::_wools).Required();
}

void Sheep_Sheep::init() {
    _pluginEating = GetPlugin<Puzzle_ObjectPlugin_Eating>();
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    const float rightmost = CameraController::HalfViewWidth() - _objectSize->GetLocalDistance(-1, 0).x;
    // GetPosX picks the targets of later runs, so the range is set here first. If rightmost is
    // 1.2, a run covers at least 1.2 / 4 = 0.3, which takes 0.6 seconds at kSpeed.
    _pluginMove->SetRangeX({kLeftmost, rightmost}, kRangeParts);
    _pluginEating->OnPluginEating_BiteComplete = {this, &Sheep_Sheep::OnPluginEating_BiteComplete};
    _shakePosition->OnShake_Complete = {this, &Sheep_Sheep::OnJump_Complete};
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Sheep_Sheep::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Sheep_Sheep::OnSkeletonAnim_AnimationStart);
    _wools->Init();
}

bool Sheep_Sheep::OnScissors_Check(Vec3) {
    return _wools->CutCheck();
}

void Sheep_Sheep::OnScissors_Update(Vec3 scissorsPoint) {
    // The cut is made at the tip's x and y but at the depth of the particle system. When nothing
    // is cut, there are no particles and no run.
    if (!_wools->Cut({Vec2(scissorsPoint), _particleSystem->GetTransform().Position().z})) return;
    PlayAt(*_particleSystem, scissorsPoint);
    Move();
}

void Sheep_Sheep::Move() {
    // A cut made in mid-run leaves that run as it is, with its target and its completion callback.
    if (_pluginMove->IsMove() || !_chiken->IsCollectComplete()) return;
    _pluginEating->SetActive(false);
    SetTouchable(false);
    _pluginSkeleton->Play({"run"});
    // The run starts without delay and its animation is already playing, so no start callback is
    // needed.
    _pluginMove->Move(_pluginMove->GetPosX(), kSpeed, 0, TweenEase::linear, nullptr,
                      {this, &Sheep_Sheep::OnMove_Complete});
}

void Sheep_Sheep::OnMove_Complete() {
    _pluginEating->SetActive(true);
    SetTouchable(true);
    _pluginSkeleton->Play({"idle"});
}

std::optional<AnimKeys> Sheep_Sheep::OnSkeletonAnim_TouchDown(AnimKeys defAnims) {
    // Returning no animation in mid-hop also prevents a second hop, because hops are launched by
    // the start of "tap".
    if (_shakePosition->ShakeState() == Shake_Main::SHAKE_STATE::play) return std::nullopt;
    return defAnims;
}

void Sheep_Sheep::OnSkeletonAnim_AnimationStart() {
    const TrackEntryPtr& started = _pluginSkeleton->StartTrackEntry();
    if (_pluginSkeleton->GetKey(started) != "tap") return;
    // The hop takes its length from the animation, so that the two stay in step.
    _shakePosition->Play({"time", HopTime(*started), "amplitude", kHopHeight});
}

void Sheep_Sheep::OnJump_Complete() {
    // The run is the wobble's callback, so she finishes wobbling before she sets off.
    _jelly->Play({this, &Sheep_Sheep::Move});
}

void Sheep_Sheep::OnPluginEating_BiteComplete(Puzzle_EatingPiece* piece) {
    // There is none when the food was pulled away.
    if (piece) _wools->Grow(kGrowthOfBite);
}

}  // namespace hayloft
