/*
 * Carries a picture between a resting pose and the middle of the screen, with a tween that drives
 * position and scale together. Init records the pose and the exit point, so it has to run before
 * Show. Arrival enables the tap and starts the timed wait, and whichever ends first calls Hide;
 * the end of that flight restores the pose for the next Show. Both flights share the fields for
 * ends and easings, which are read on each update.
 */
#include "scenes/shared/RewardItem.h"

#include "audio/AudioController.h"
#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "motion/Object_JellyExt.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "touch/TouchObject.h"

namespace hayloft {
namespace {

constexpr float kMoveTime = 1;
constexpr float kWaitTime = 3;
constexpr Vec3 kMiddle{0};
constexpr float kFullScale = 1;

}  // namespace

void RewardItem::Describe(Type<RewardItem>& type) {
    type.Field("_transform", &RewardItem::_transform).OrOwn().Required();
    type.Field("_objectTransformer", &RewardItem::_objectTransformer).OrOwn().Required();
    type.Field("_touchObject", &RewardItem::_touchObject).OrOwn().Required();
    type.Field("_objectSize", &RewardItem::_objectSize).OrOwn().Required();
    type.Field("_jelly", &RewardItem::_jelly).Required();
    type.Field("_jellyExt", &RewardItem::_jellyExt);
    // Move and its callers refer to these handlers by name, so the strings here and there must
    // stay the same.
    type.Handler("OnMove_Update", &RewardItem::OnMove_Update);
    type.Handler("OnShow_Complete", &RewardItem::OnShow_Complete);
    type.Handler("OnHide_Complete", &RewardItem::OnHide_Complete);
}

void RewardItem::Init() {
    _touchObject->Init();
    _objectTransformer->Init(_transform);
    _showScale = _objectTransformer->TransformScale()->LocalScale();
    _showPos = _objectTransformer->TransformPosition()->Position();
    // The exit mirrors the resting x and lies just above a view centred on zero. With a rest at x
    // = -0.5, a view 2 high and a picture 0.4 high, it is x = 0.5, y = 1 + 0.2 = 1.2.
    _hidePos = {-_showPos.x, CameraController::CameraSize().y / 2 + _objectSize->Size().y / 2, _showPos.z};
    SetVisible(false);
}

void RewardItem::Show() {
    SetVisible(true);
    _easeTypeX = TweenEase::easeInOutSine;
    _easeTypeY = TweenEase::easeOutBack;
    const Vec3 from = _objectTransformer->TransformPosition()->Position();
    Move(kMoveTime, from, kMiddle, _showScale.x, kFullScale, "OnShow_Complete");
}

void RewardItem::Hide() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_fall);
    // A tap can come before the wait runs out. Without this, the timer would call Hide again and
    // restart the flight.
    StopRoutine("OnTouch_Wait");
    SetAwaitsTap(false);
    _easeTypeX = TweenEase::easeInOutSine;
    // Dips a little below the middle before it rises, where the arrival overshoots instead.
    _easeTypeY = TweenEase::easeInBack;
    const Vec3 from = _objectTransformer->TransformPosition()->Position();
    Move(kMoveTime, from, _hidePos, kFullScale, _showScale.x, "OnHide_Complete");
}

void RewardItem::SetVisible(bool flag) {
    _objectTransformer->TransformPosition()->Object().SetActive(flag);
}

void RewardItem::Move(float time, Vec3 moveFrom, Vec3 moveTo, float scaleFrom, float scaleTo,
                      std::string_view onComplete) {
    _moveFrom = moveFrom;
    _moveTo = moveTo;
    _scaleFrom = scaleFrom;
    _scaleTo = scaleTo;
    Tween::Value(Object(), {.time = time, .onUpdate = "OnMove_Update", .onComplete = onComplete});
}

void RewardItem::SetAwaitsTap(bool flag) {
    _touchObject->SetTouchable(flag);
}

// The tween supplies plain progress, and the easings are applied here because x and y use
// different ones. Depth stays at the starting value, so the z of kMiddle has no effect. Halfway
// from scale 0.5 to 1, the scale is 0.75.
void RewardItem::OnMove_Update(float t) {
    const float x = TweenFunction::GetValue(_easeTypeX, _moveFrom.x, _moveTo.x, t);
    const float y = TweenFunction::GetValue(_easeTypeY, _moveFrom.y, _moveTo.y, t);
    const float scale = TweenFunction::GetValue(TweenEase::easeInOutSine, _scaleFrom, _scaleTo, t);
    _objectTransformer->TransformPosition()->SetPosition({x, y, _moveFrom.z});
    _objectTransformer->TransformScale()->SetLocalScale({scale, scale, 1});
}

void RewardItem::OnShow_Complete() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell);
    SetAwaitsTap(true);
    _jelly->Play();
    StartRoutine("OnTouch_Wait", OnTouch_Wait());
}

Routine RewardItem::OnTouch_Wait() {
    co_await Seconds{kWaitTime};
    Hide();
}

// The flight ends with one scale for x and y and with 1 for z, so the recorded scale is put back
// whole. The position matters too, since Show starts from wherever the picture is.
void RewardItem::OnHide_Complete() {
    _objectTransformer->TransformScale()->SetLocalScale(_showScale);
    _objectTransformer->TransformPosition()->SetPosition(_showPos);
    SetVisible(false);
}

}  // namespace hayloft
