/*
 * Takes a critter from its pool through one visit to a way. Play notes the way and the row, then
 * leaves the entry to the kind, which builds it from EnterFrom, Cross and RunTo. A crossing and a
 * fall both end in Hide, which undoes what Play did.
 */
#include "scenes/insects/Insects_Insect.h"

#include "common/ObjectPoolItem.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Falling.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/insects/Insects_InsectRow.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Insects_Insect::Describe(Type<Insects_Insect>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_pointBottom", &Insects_Insect::_pointBottom).Required();
    type.Field("_poolItem", &Insects_Insect::_poolItem).OrOwn().Required();
    type.Field("_falling", &Insects_Insect::_falling).OrOwn();
    type.Field("_speedRange", &Insects_Insect::_speedRange);
}

void Insects_Insect::Check(ContentCheck& check) const {
    Puzzle_Object::Check(check);
    check.Require(GetPlugin<Puzzle_ObjectPlugin_Move>() && GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>(), "_plugins",
                  "a critter is a puppet that moves");
    check.Require(_speedRange.x > 0 && _speedRange.y > 0, "_speedRange", "has to be above 0");
}

void Insects_Insect::init() {
    SetTouchable(false);
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    // May be missing for kinds that override the release. A kind that keeps onTouch_UpUniversal
    // needs it, as the throw dereferences it.
    if (_falling) _falling->Init(_objectSize);
    SetOnGround(true);
    Init_Virtual();
}

void Insects_Insect::Play(Insects_InsectWay* way, Insects_InsectRow* row) {
    _way = way;
    _way->Add(this);
    _row = row;
    // Comes last, because the kinds' entries already use _way for their position and may ask _row
    // for a meal.
    Play_Virtual();
}

void Insects_Insect::Hide() {
    SetTouchable(false);
    _way->Remove(this);
    // The way has let go of the critter by now, so a listener that checks the row's limits finds
    // its place free.
    OnInsect_Hide(this);
    Hide_Virtual();
    _transform->SetLocalAngle(0);
    _poolItem->SetPool();
}

float Insects_Insect::GetSpeed() const {
    return Random::Range(_speedRange);
}

Vec3 Insects_Insect::GetWayPos() const {
    // With the bottom point at local y -0.4, the critter stands 0.4 above the way's own height.
    return _way->RootTransform().Position() - Vec3(0, _pointBottom->LocalPosition().y, 0);
}

void Insects_Insect::onTouch_Down(const Touches&) {
    _pluginMove->Stop();
    SetOnGround(false);
}

void Insects_Insect::onTouch_UpUniversal(const Touches&) {
    _pluginSkeleton->Play({"idle"});
    Throw(*this, *_falling, {this, &Insects_Insect::OnFall_Complete});
}

void Insects_Insect::EnterFrom(int dir) {
    Vec3 entry = GetWayPos();
    entry.x = OffScreenX(*_objectSize, static_cast<float>(dir));
    _transform->SetPosition(entry);
}

void Insects_Insect::Cross(int dir, float climb, float delay) {
    const Vec3 here = _transform->Position();
    // For a dir of 1 it came from the right, so the exit is beyond the left edge.
    const Vec3 exit{OffScreenX(*_objectSize, static_cast<float>(-dir)), here.y + climb, here.z};
    RunTo(exit, delay, {this, &Insects_Insect::OnMove_Complete});
}

void Insects_Insect::RunTo(Vec3 place, float delay, Action onArrival) {
    // The speed is drawn anew for each run, so a critter that turns back may change its pace.
    _pluginMove->Move(place, GetSpeed(), delay, TweenEase::linear, {this, &Insects_Insect::OnMove_Start},
                      {this, [onArrival = std::move(onArrival)] { onArrival(); }});
}

void Insects_Insect::OnMove_Start() {
    SetTouchable(true);
    _pluginSkeleton->Play({"run"});
}

void Insects_Insect::SetOnGround(bool isOnGround) {
    _pluginSkeleton->Skeleton().SetShowsShadow(isOnGround);
}

}  // namespace hayloft
