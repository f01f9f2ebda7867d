/*
 * One tween value drives the whole flight of a tuft: its position, scale and angle. Once landed it
 * can be touched, and a routine waits to fade it. A touch stops that wait, and letting go either
 * sends the tuft along a path to the bucket or puts it back with a new wait. Its place on the
 * grass is handed back when the bucket takes it or when the fade ends.
 */
#include "scenes/sheep/Sheep_WoolItem.h"

#include "audio/AudioController.h"
#include "common/Helper.h"
#include "motion/ObjectAnimator.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "scenes/sheep/Sheep_Bucket.h"

namespace hayloft {
namespace {

constexpr const char* kLandedPose = "show";
constexpr float kFlightSpeed = 1;
// At mid-flight it is this share of the difference in height beyond its place.
constexpr float kOvershoot = 0.5f;
constexpr float kStartScale = 0.25f;
constexpr int kMostStartAngle = 180;
constexpr Vec2 kEndAngle{360, 720};
constexpr float kLyingTime = 15;
constexpr float kFadeTime = 0.5f;

}  // namespace

void Sheep_WoolItem::Describe(Type<Sheep_WoolItem>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_touchObject", &Sheep_WoolItem::_touchObject).OrOwn().Required();
    type.Field("_spriteRenderer", &Sheep_WoolItem::_spriteRenderer).Required();
    type.Field("_bucket", &Sheep_WoolItem::_bucket).Required();
    type.Field("_objectTransformer", &Sheep_WoolItem::_objectTransformer).OrOwn().Required();
    type.Field("_objectAnimator", &Sheep_WoolItem::_objectAnimator).OrOwn().Required();
    type.Field("_jelly", &Sheep_WoolItem::_jelly).Required();
    type.Field("_sprites", &Sheep_WoolItem::_sprites).Required();
    type.Handler("OnShow_Update", &Sheep_WoolItem::OnShow_Update);
    type.Handler("OnShow_Complete", &Sheep_WoolItem::OnShow_Complete);
    type.Handler("OnHide_Update", &Sheep_WoolItem::OnHide_Update);
    type.Handler("OnHide_Complete", &Sheep_WoolItem::OnHide_Complete);
}

void Sheep_WoolItem::InitPool_Virtual() {
    _touchObject->Init();
    // The animator is given the transformer, so the transformer is set up first.
    _objectTransformer->Init(_transform);
    _objectAnimator->Init(_objectTransformer);
}

void Sheep_WoolItem::Show(Vec3 posFrom, Transform* point) {
    _spriteRenderer->SetSprite(Helper::GetListRnd(_sprites));
    _point = point;
    _posFrom = posFrom;
    _posTo = point->Position();

    _curveX = {};
    _curveX.AddKey(0, _posFrom.x);
    _curveX.AddKey(1, _posTo.x);
    _curveY = {};
    _curveY.AddKey(0, _posFrom.y);
    // A tuft that goes from y 3 to y 1 has its middle key at 1 + (1 - 3) * 0.5 = 0, so it dips
    // below its place and comes up to it. One that goes from 1 to 3 rises to 4 first.
    _curveY.AddKey(0.5f, _posTo.y + (_posTo.y - _posFrom.y) * kOvershoot);
    _curveY.AddKey(1, _posTo.y);
    _angleFrom = static_cast<float>(Random::Range(0, kMostStartAngle));
    _angleTo = Random::Range(kEndAngle);

    // A tuft from the pool may still be transparent from its last fade, so it is made opaque
    // again. The first pose of the flight is set here too, without waiting for the tween.
    OnHide_Update(0);
    OnShow_Update(0);
    // The time follows from the distance in x and y alone: 2.5 units at a speed of 1 take 2.5
    // seconds.
    Tween::Value(Object(), {.time = glm::distance(Vec2(_posFrom), Vec2(_posTo)) / kFlightSpeed,
                            .onUpdate = "OnShow_Update",
                            .onComplete = "OnShow_Complete"});
}

void Sheep_WoolItem::OnShow_Update(float t) {
    Transform& flier = *_objectTransformer->TransformPosition();
    const Vec2 place{_curveX.Evaluate(t), _curveY.Evaluate(t)};
    // This compares with the height of the previous step, so it must be read before the new
    // position is set. Until the tuft sinks it keeps the smaller z of the two ends, and then it
    // takes the z of its place.
    const bool isSinking = place.y < flier.Position().y;
    flier.SetPosition({place, isSinking ? _posTo.z : std::min(_posFrom.z, _posTo.z)});

    const float scale = Lerp(kStartScale, 1.0f, t);
    _objectTransformer->TransformScale()->SetLocalScale({scale, scale, 1});
    const float angle = TweenFunction::GetValue(TweenEase::easeInOutSine, _angleFrom, _angleTo, t);
    _objectTransformer->TransformRotation()->SetLocalAngle(angle);
}

void Sheep_WoolItem::OnShow_Complete() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    StartRoutine("OnHide_Delay", OnHide_Delay());
    _touchObject->SetTouchable(true);
    // This is the pose that a tuft let go away from the bucket returns to.
    _objectTransformer->Save(kLandedPose, true);
    _jelly->Play();
}

void Sheep_WoolItem::OnTouch_Down(TouchObject*, const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_take_item);
    StopRoutine("OnHide_Delay");
}

void Sheep_WoolItem::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    // It is running if another finger has let go before this one.
    StopRoutine("OnHide_Delay");
    // No path means that the bucket does not take it from here. With one, touch goes off before
    // the flight, and the place is freed at once, so a new tuft can land there while this one is
    // still on its way.
    if (ObjectAnimator_Path* path = _bucket->GetPath(_transform->Position())) {
        _touchObject->SetTouchable(false);
        _objectAnimator->Play(path, {this, &Sheep_WoolItem::OnMoveBucket_Complete});
        FreePoint();
        return;
    }
    _objectTransformer->Load(kLandedPose, false);
    _jelly->Play();
    StartRoutine("OnHide_Delay", OnHide_Delay());
}

void Sheep_WoolItem::OnMoveBucket_Complete() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    _bucket->AddWoolItem(this);
}

Routine Sheep_WoolItem::OnHide_Delay() {
    co_await Seconds{kLyingTime};
    Hide(kFadeTime, 0);
}

void Sheep_WoolItem::Hide(float time, float delay) {
    // A tuft that has begun to fade can no longer be picked up.
    _touchObject->SetTouchable(false);
    Tween::Value(Object(),
                 {.time = time, .delay = delay, .onUpdate = "OnHide_Update", .onComplete = "OnHide_Complete"});
}

void Sheep_WoolItem::OnHide_Update(float t) {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(1 - Clamp01(t)));
}

void Sheep_WoolItem::OnHide_Complete() {
    SetPool();
    FreePoint();
}

void Sheep_WoolItem::FreePoint() {
    // The callback reads Point(), so the pointer is cleared only after the call. Once it is null,
    // a later call does not hand the same place back twice.
    if (_point) OnWoolItem_ResetPoint(this);
    _point = nullptr;
}

}  // namespace hayloft
