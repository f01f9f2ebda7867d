/*
 * Each fruit starts a round trip: a wait, a run out at a random side, and a run home after a
 * second wait. The fruit is held until the hedgehog is out of view, and goes back to its pool
 * there.
 */
#include "scenes/tractor/Tractor_Hedgehog.h"

#include "common/Helper.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kRunSpeed = 0.5f;
constexpr float kLeaveDelay = 1.5f;
constexpr float kReturnDelay = 2;

}  // namespace

void Tractor_Hedgehog::Describe(Type<Tractor_Hedgehog>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_points", &Tractor_Hedgehog::_points).Required();
}

void Tractor_Hedgehog::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
}

bool Tractor_Hedgehog::AddFruit(Tractor_TreeFruit* fruit) {
    // The held fruit is the only bar, and it is cleared at the far end. A new fruit can therefore
    // be taken on the way back, while touch is still off.
    if (_treeFruit) return false;
    // On the way back "run" is still playing, so it changes to "idle" for the delay before the
    // next run.
    _pluginSkeleton->Play({"idle"});
    SetTouchable(false);
    _treeFruit = fruit;
    Object_Jelly* spot = Helper::GetListRnd(_points);
    fruit->PutOn(spot->GetTransform());
    spot->Play();

    const float x = OffScreenX(*_objectSize, static_cast<float>(Helper::GetSignRnd()));
    _pluginMove->Move(x, kRunSpeed, kLeaveDelay, TweenEase::linear, {this, &Tractor_Hedgehog::OnHide_Start},
                      {this, &Tractor_Hedgehog::OnHide_Complete});
    return true;
}

void Tractor_Hedgehog::OnHide_Start() {
    _pluginSkeleton->Play({"run"});
}

void Tractor_Hedgehog::OnHide_Complete() {
    _treeFruit->SetPool();
    _treeFruit = nullptr;
    // Home is read from the saved placed pose, since the current position is off the screen by
    // now.
    const auto* home = _objectTransformer->GetInfo(ObjectTransformer::TRANSFORMER_TYPE::position, kPlacedPose);
    _pluginMove->Move(home->ValueGlobal().x, kRunSpeed, kReturnDelay, TweenEase::linear,
                      {this, &Tractor_Hedgehog::OnShow_Start}, {this, &Tractor_Hedgehog::OnShow_Complete});
}

void Tractor_Hedgehog::OnShow_Complete() {
    SetTouchable(true);
    _pluginSkeleton->Play({"idle"});
}

}  // namespace hayloft
