/*
 * Moves the chicken's root transform along x with one tween, which calls back here by handler
 * name. Walk and Scared store their two actions, choose a target x and a random speed, and pass
 * them to Move. Move notes both ends of the trip, and the handlers then turn, carry and report
 * from those fields. Init has to come first, since every move reads the chicken's position.
 */
#include "scenes/scarecrow/Scarecrow_ChikenMove.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/scarecrow/Scarecrow_Chiken.h"

namespace hayloft {
namespace {

constexpr float kShortestWalk = 0.2f;
constexpr int kMostDraws = 100;

}  // namespace

void Scarecrow_ChikenMove::Describe(Type<Scarecrow_ChikenMove>& type) {
    type.Field("_transformDirrection", &Scarecrow_ChikenMove::_transformDirrection).Required();
    type.Field("_pointLeft", &Scarecrow_ChikenMove::_pointLeft).Required();
    type.Field("_pointRight", &Scarecrow_ChikenMove::_pointRight).Required();
    type.Field("_pointScared", &Scarecrow_ChikenMove::_pointScared).Required();
    type.Field("_speed_WalkRange", &Scarecrow_ChikenMove::_speed_WalkRange);
    type.Field("_delay_WalkRange", &Scarecrow_ChikenMove::_delay_WalkRange);
    type.Field("_speed_ScareRanged", &Scarecrow_ChikenMove::_speed_ScareRanged);
    type.Handler("OnMove_Start", &Scarecrow_ChikenMove::OnMove_Start);
    type.Handler("OnMove_Update", &Scarecrow_ChikenMove::OnMove_Update);
    type.Handler("OnMove_Complete", &Scarecrow_ChikenMove::OnMove_Complete);
}

void Scarecrow_ChikenMove::Init(Scarecrow_Chiken* chiken) {
    _chiken = chiken;
}

void Scarecrow_ChikenMove::Walk(float delay, Action onActionStart, Action onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    const Vec2 range{_pointLeft->Position().x, _pointRight->Position().x};
    const float x = FarEnoughX(range, _chiken->RootTransform().Position().x, kShortestWalk, kMostDraws);
    // A delay of 0 is kept and starts the walk without a pause; just a negative one is replaced.
    if (delay < 0) delay = Random::Range(_delay_WalkRange);
    Move(delay, Random::Range(_speed_WalkRange), x);
}

void Scarecrow_ChikenMove::Scared(Action onActionStart, Action onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    Move(0, Random::Range(_speed_ScareRanged), _pointScared->Position().x);
}

void Scarecrow_ChikenMove::Move(float delay, float speed, float x) {
    _fromX = _chiken->RootTransform().Position().x;
    _toX = x;
    _speed = speed;
    // This has to come before the new tween, because it stops the tweens on this object and would
    // end the new one too.
    Stop();
    Tween::Value(Object(), {.time = Tween::Duration(_toX - _fromX, speed),
                            .delay = delay,
                            .onStart = "OnMove_Start",
                            .onUpdate = "OnMove_Update",
                            .onComplete = "OnMove_Complete"});
}

void Scarecrow_ChikenMove::Stop() {
    Tween::Stop(Object());
}

void Scarecrow_ChikenMove::OnMove_Start() {
    const Vec2 scale = _transformDirrection->LocalScale();
    // A positive scale faces left. Going from 1 to 3 gives the sign of -2, so x turns negative and
    // the art is mirrored. Taking abs first keeps an earlier mirroring from flipping it back.
    _transformDirrection->SetLocalScaleXY({std::abs(scale.x) * Sign(_fromX - _toX), scale.y});
    _onActionStart.Take()();
}

void Scarecrow_ChikenMove::OnMove_Update(float t) {
    Transform& carried = _chiken->RootTransform();
    // From 2 to 6, a t of 0.25 gives 3. The y is read afresh, so a change of height made elsewhere
    // survives.
    carried.SetPositionXY({Lerp(_fromX, _toX, t), carried.Position().y});
}

}  // namespace hayloft
