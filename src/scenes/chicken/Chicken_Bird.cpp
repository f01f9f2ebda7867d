/*
 * A tap sends the bird out of view and back to its perch in two moves, the end of the first
 * starting the second. Touch stays off from the tap until the landing, so flights cannot overlap.
 */
#include "scenes/chicken/Chicken_Bird.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Transform.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {
namespace {

constexpr float kSpeed = 1;
constexpr Vec2 kRise{-0.2f, 0.05f};
constexpr Vec2 kAbsence{2, 6};

}  // namespace

void Chicken_Bird::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
}

void Chicken_Bird::AnimSit() {
    // Passes itself as the completion, so each finished sit starts another.
    _pluginSkeleton->Play({this, &Chicken_Bird::AnimSit}, {"sit"});
}

void Chicken_Bird::onTouch_Down(const Touches&) {
    SetTouchable(false);
    Vec3 away = _transform->Position();
    // Replaces x instead of adding to it. A camera width of 10 and a bird 1 wide give 11 or -11.
    away.x = (CameraController::CameraSize().x + _objectSize->Size().x) * static_cast<float>(Helper::GetSignRnd());
    away.y += Random::Range(kRise);
    SetMove(away, 0, {this, &Chicken_Bird::OnMove_AwayComplete});
}

void Chicken_Bird::SetMove(Vec3 pos, float delay, Puzzle_ObjectPlugin::actionObjectPlugin oncomplete) {
    _pluginMove->Move(pos, kSpeed, delay, TweenEase::linear, {this, &Chicken_Bird::OnMove_Start},
                      std::move(oncomplete));
}

void Chicken_Bird::OnMove_Start() {
    _pluginSkeleton->Play({"fly"});
}

void Chicken_Bird::OnMove_AwayComplete() {
    // Taken from the stored pose, so the random rise of one flight does not carry over into the
    // next.
    const Vec3 perch =
        _objectTransformer->GetInfo(ObjectTransformer::TRANSFORMER_TYPE::position, kPlacedPose)->ValueGlobal();
    SetMove(perch, Random::Range(kAbsence), {this, &Chicken_Bird::OnMove_TreeComplete});
}

void Chicken_Bird::OnMove_TreeComplete() {
    SetTouchable(true);
    AnimSit();
}

}  // namespace hayloft
