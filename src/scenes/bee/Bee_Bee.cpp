/*
 * Runs a bee as a chain of moves, in which each completion callback starts the next step. Show
 * flies it out of a door while it grows, then asks the listener for a leg. Each roaming leg ends
 * in a timed wait that asks again. Hide breaks this loop, flies the bee back through the door and
 * returns it to the pool. The animation state marks the phase, and both depth sorting and the
 * layer's count depend on it.
 */
#include "scenes/bee/Bee_Bee.h"

#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/bee/Bee_BeesLayer.h"
#include "scenes/bee/Bee_BeesPoint.h"
#include "scenes/bee/Bee_Host.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

// Small enough for a nest's door.
constexpr float kDoorScale = 0.25f;
constexpr float kNestSpeed = 0.5f;
constexpr Vec2 kRoamingSpeed{0.25f, 0.45f};
constexpr Vec2 kOffScreenWait{2, 7};
constexpr float kPlacedWait = 1;
// StartRoutine and each StopRoutine share this name, which is how a stop finds the pending wait.
constexpr const char* kWaitRoutine = "OnMoveComplete_Delay";

}  // namespace

void Bee_Bee::Describe(Type<Bee_Bee>& type) {
    type.Base<PooledObject>();
    type.Field("_scaleTransform", &Bee_Bee::_scaleTransform).Required();
    type.Field("_layer", &Bee_Bee::_layer);
}

void Bee_Bee::InitPool(Puzzle_ObjectPool* objectPool) {
    // A pooled bee is used again. With an old count of 2 its layer would send it out of the view
    // before its first landing.
    _pointsInRow = 0;
    PooledObject::InitPool(objectPool);
}

void Bee_Bee::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
}

void Bee_Bee::setCollect_Complete() {
    // The state has to be set before BeeAdd, because the swarm is counted during that call and
    // bees in other states are left out.
    _animationState = ANIMATION_STATE::show;
    _layer->BeeAdd(this);
    // A full swarm may have sent this very bee home.
    if (_animationState == ANIMATION_STATE::show) Move(-_pluginMove->GetDirection(), kPlacedWait);
}

void Bee_Bee::onTouch_Down(const Touches&) {
    // The listener sends the bee on at once, so a wait left over from the last leg must not ask
    // again later.
    StopRoutine(kWaitRoutine);
    _jelly->Play();
    OnBee_TouchDown(this);
}

Bee_BeesLayer& Bee_Bee::Layer() const {
    return *_layer;
}

Bee_BeesPoint* Bee_Bee::Point() const {
    return _point;
}

void Bee_Bee::Show(Bee_BeesLayer* layer, Transform* pf, Transform* pt) {
    _layer = layer;
    SetTouchable(false);
    // Both points are kept for Hide, which flies to _pointOut first and then to _pointIn.
    _pointIn = pf;
    _pointOut = pt;
    _animationState = ANIMATION_STATE::show_progress;
    _transform->SetPosition(pf->Position());
    _scaleTransform->SetLocalScale({kDoorScale, kDoorScale, 1});
    MoveThroughDoor(*pt, layer->GetScale(), {this, &Bee_Bee::OnShow_Complete});
}

void Bee_Bee::OnShow_Complete() {
    _animationState = ANIMATION_STATE::show;
    // It was last measured small, and its width says how far out of the view it flies.
    _objectSize->ReInit();
    // Sort passes over a bee that is not in the show state, so this one can get its depth only
    // after the change above.
    _layer->Sort();
    SetTouchable(true);
    SendMoveComplete();
}

void Bee_Bee::Hide(Transform* p0, Transform* p1) {
    StopRoutine(kWaitRoutine);
    // The host is reached through _point, so it has to let go of the bee before _point is cleared.
    SetBeeObject(_point, nullptr);
    // Points from Show win over the arguments. A bee without them turns at p0 and takes p1 as its
    // door.
    if (!_pointIn) _pointIn = p1;
    if (!_pointOut) _pointOut = p0;
    _point = nullptr;
    SetTouchable(false);
    _animationState = ANIMATION_STATE::hide_progress;
    _pluginMove->Move(_pointOut->Position(), kNestSpeed, 0, TweenEase::linear, {this, &Bee_Bee::OnMove_Start},
                      {this, &Bee_Bee::OnHide_Start});
}

void Bee_Bee::OnHide_Start() {
    // The last leg is flown at the door's depth. Sort leaves it alone, since the state is
    // hide_progress.
    _transform->SetDepth(_pointIn->Position().z);
    MoveThroughDoor(*_pointIn, kDoorScale, {this, &Bee_Bee::OnHide_Complete});
}

void Bee_Bee::MoveThroughDoor(const Transform& goal, float scaleTo,
                              Puzzle_ObjectPlugin::actionObjectPlugin onComplete) {
    // Starting from the present size lets the same code serve both ways: from 0.25 up to the
    // layer's scale, and from there back down to 0.25.
    _scaleFrom = _scaleTransform->LocalScale().x;
    _scaleTo = scaleTo;
    _pluginMove->Move(goal.Position(), kNestSpeed, 0, TweenEase::linear, {this, &Bee_Bee::OnMove_Start},
                      std::move(onComplete), {this, &Bee_Bee::OnMove_Update});
}

void Bee_Bee::Move(Bee_BeesPoint* point) {
    // Two points may belong to one host. Clearing the old point first leaves such a host with this
    // bee, while the reverse order would leave it with none.
    SetBeeObject(_point, nullptr);
    _point = point;
    SetBeeObject(point, this);
    if (point) {
        // Counted at the start of the leg, so the layer finds it up to date when it chooses the
        // next one.
        ++_pointsInRow;
        Move(Vec3(point->Position(), _transform->Position().z), 0);
    } else {
        _pointsInRow = 0;
        Move(_pluginMove->GetDirection(), 0);
    }
}

void Bee_Bee::Move(float dir, float delay) {
    Move(Vec3(OffScreenX(*_objectSize, dir), _layer->GetPosY(), _transform->Position().z), delay);
}

void Bee_Bee::Move(Vec3 posTo, float delay) {
    _pluginMove->Move(posTo, Random::Range(kRoamingSpeed), delay, TweenEase::linear, {this, &Bee_Bee::OnMove_Start},
                      {this, &Bee_Bee::OnMove_Complete});
}

void Bee_Bee::Sort(float z) {
    if (_animationState == ANIMATION_STATE::show) _transform->SetDepth(z);
}

void Bee_Bee::SendMoveComplete() {
    StopRoutine(kWaitRoutine);
    OnBee_MoveComplete(this);
}

void Bee_Bee::SetBeeObject(const Bee_BeesPoint* point, Bee_Bee* bee) {
    // No point, or a point whose object takes no bees, is passed over.
    if (IBee_BeeObject* host = point ? point->BeeObject() : nullptr) host->SetBee(bee);
}

void Bee_Bee::OnMove_Start() {
    // After a stay the bee may still hang on a carrier, so each leg starts by putting it back
    // under the layer, unscaled and upright. Its flying size is held by _scaleTransform and is not
    // touched here.
    _transform->SetParent(&_layer->RootTransform());
    _transform->SetLocalScale(Vec3(1));
    _transform->SetLocalAngle(0);
    _pluginSkeleton->Play({"fly"});
}

void Bee_Bee::OnMove_Update() {
    // Halfway from 0.25 to 1, the scale is 0.625.
    const float scale = Lerp(_scaleFrom, _scaleTo, _pluginMove->T());
    _scaleTransform->SetLocalScale({scale, scale, 1});
}

void Bee_Bee::OnMove_Complete() {
    if (_point) {
        if (const std::string key = _point->GetAnimKey(); !key.empty()) _pluginSkeleton->Play({key});
        // A landed bee takes the layer's own depth until the layer sorts again. This comes before
        // a carrier becomes its parent.
        Sort(_layer->RootTransform().Position().z);
        if (Transform* carrier = _point->TransformConnect()) _transform->SetParent(carrier);
    }
    if (Object().IsActive()) {
        // A landing lasts as long as its point says. Out of the view the wait is 2 to 7 seconds.
        StartRoutine(kWaitRoutine, OnMoveComplete_Delay(_point ? _point->GetDelay() : Random::Range(kOffScreenWait)));
    } else {
        Log::Debug("{}", Object().Name());
    }
}

Routine Bee_Bee::OnMoveComplete_Delay(float delay) {
    co_await Seconds(delay);
    SendMoveComplete();
}

}  // namespace hayloft
