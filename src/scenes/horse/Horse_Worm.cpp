/*
 * Runs an endless round: Move sets the worm at one side and starts a delayed tween, whose end
 * calls Move again. A press stops that tween, and the release passes Move to the throw as its
 * callback, so both paths come back to the same reset.
 */
#include "scenes/horse/Horse_Worm.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kSpeed = 0.1f;
constexpr Vec2 kPause{4, 7};

}  // namespace

void Horse_Worm::Describe(Type<Horse_Worm>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_directionTransform", &Horse_Worm::_directionTransform).Required();
    type.Field("_falling", &Horse_Worm::_falling).OrOwn().Required();
    type.Handler("OnMove_Start", &Horse_Worm::OnMove_Start);
    type.Handler("OnMove_Complete", &Horse_Worm::OnMove_Complete);
}

void Horse_Worm::init() {
    _dir = Helper::GetSignRnd();
    _falling->Init(_objectSize);
}

void Horse_Worm::setCollect_InitComplete() {
    Move();
    _pluginSkeleton->Stop();
    SetTouchable(false);
}

Vec3 Horse_Worm::GetPos(int side) const {
    Vec3 position = _transform->Position();
    // Counts from x = 0, so the view has to be centred there. Height and depth stay as the
    // transform has them.
    position.x =
        CameraController::HalfViewWidth() * static_cast<float>(side) + _objectSize->GetLocalDistance(-side, 0).x;
    return position;
}

void Horse_Worm::Move() {
    _objectTransformer->Load(kInitPose, false);
    // If _dir was 1, it is now -1: the worm starts at GetPos(-1), on the left, and heads for
    // GetPos(1). The next call flips it back.
    _dir = -_dir;
    _transform->SetAngle(0);
    _directionTransform->SetLocalScale({_dir, 1, 1});
    // It has turned round, and a fall leaves the bounds as they were in mid-spin.
    _objectSize->ReInit();
    _transform->SetPosition(GetPos(_dir));
    Tween::MoveTo(Object(), {.x = GetPos(-_dir).x,
                             .speed = kSpeed,
                             .delay = Random::Range(kPause),
                             .onStart = "OnMove_Start",
                             .onComplete = "OnMove_Complete"});
}

void Horse_Worm::OnMove_Start() {
    SetTouchable(true);
    _pluginSkeleton->Play({"run"});
}

void Horse_Worm::OnMove_Complete() {
    _pluginSkeleton->Stop();
    Move();
}

void Horse_Worm::onTouch_Down(const Touches&) {
    _pluginSkeleton->Play({"idle"});
    // A tween left running would go on pulling the worm along while it is held.
    Tween::Stop(Object());
}

void Horse_Worm::onTouch_UpUniversal(const Touches&) {
    Throw(*this, *_falling, {this, &Horse_Worm::Move});
}

}  // namespace hayloft
