/*
 * Keeps a bee flying in a chain of moves, each one a tween along two curves. Move chooses the
 * target, has CreatePath lay the curves and starts the tween, whose end calls Move again.
 * _curFlower and _moveDirection carry the state from one move to the next. A tap breaks into the
 * chain with a quick flight out of the view.
 */
#include "scenes/horse/Horse_Bee.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "scenes/horse/Horse_FlowerBee.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kSpeed = 0.25f;
constexpr float kFleeSpeed = 0.75f;
constexpr float kFirstDelay = 1;
constexpr Vec2 kStayTime{2, 3};
constexpr Vec2 kHideTime{2, 6};
// On the way to a flower it rises above the middle height, and then dips below it.
constexpr float kRiseAt = 0.33f;
constexpr float kDipAt = 0.66f;
constexpr Vec2 kWaveHeight{0.1f, 0.25f};

// Where it leaves or enters the view.
float RandomHeight() {
    // The middle two thirds of the view's height: a view 3 units high gives -1 to 1.
    const float reach = CameraController::CameraSize().y / 3;
    return Random::Range(-reach, reach);
}

}  // namespace

void Horse_Bee::Describe(Type<Horse_Bee>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_flowersController", &Horse_Bee::_flowersController).Required();
    type.Field("_moveDirection", &Horse_Bee::_moveDirection);
    type.Handler("OnMove_Start", &Horse_Bee::OnMove_Start);
    type.Handler("OnMove_Update", &Horse_Bee::OnMove_Update);
    type.Handler("OnFlower_Complete", &Horse_Bee::OnFlower_Complete);
    type.Handler("OnHide_Complete", &Horse_Bee::OnHide_Complete);
}

void Horse_Bee::setCollect_Complete() {
    _pluginSkeleton->Play({"fly"});
    Move(_moveDirection, kFirstDelay, kSpeed, false);
}

void Horse_Bee::onTouch_Down(const Touches&) {
    // A second tap during the wobble would turn the bee back again, so it is ignored.
    if (_jelly->IsPlay()) return;
    Move(-_moveDirection, 0, kFleeSpeed, false);
    _jelly->Play();
}

void Horse_Bee::Move(int direction, float delay, float speed, bool toFlower) {
    // GetFlower must still see the old _curFlower, to leave it out; the new value is stored only
    // after it returns.
    _curFlower = toFlower ? GetFlower() : nullptr;
    const Vec2 target = _curFlower ? Vec2(_curFlower->BeePoint().Position())
                                   : Vec2(OffScreenX(*_objectSize, static_cast<float>(direction)), RandomHeight());
    const float length = CreatePath(target, _curFlower != nullptr);
    Tween::Stop(Object());
    // A distance of 1 takes 4 seconds at kSpeed and about 1.3 when fleeing.
    Tween::Value(Object(), {.time = length / speed,
                            .delay = delay,
                            .onStart = "OnMove_Start",
                            .onUpdate = "OnMove_Update",
                            .onComplete = _curFlower ? "OnFlower_Complete" : "OnHide_Complete"});
}

Horse_Flower* Horse_Bee::GetFlower() const {
    std::vector<Horse_Flower*> standing;
    for (Horse_Flower* flower : _flowersController->Flowers()) {
        if (flower != _curFlower && flower->BeePoint().IsActive()) standing.push_back(flower);
    }
    return Helper::GetListRnd(standing);
}

float Horse_Bee::CreatePath(Vec2 target, bool toFlower) {
    const Vec2 start = _transform->Position();
    _movePathX = {};
    _movePathX.AddKey(0, start.x);
    _movePathX.AddKey(1, target.x);

    _movePathY = {};
    _movePathY.AddKey(0, start.y);
    if (toFlower) {
        // From y 0 to y 1 the middle is 0.5, so the rise lies at 0.6 to 0.75 and the dip at 0.25
        // to 0.4.
        const float middle = (start.y + target.y) / 2;
        _movePathY.AddKey(kRiseAt, middle + Random::Range(kWaveHeight));
        _movePathY.AddKey(kDipAt, middle - Random::Range(kWaveHeight));
    }
    _movePathY.AddKey(1, target.y);

    // A target straight above counts as right, so the direction is never 0 and OnMove_Start never
    // scales the bee to nothing.
    _moveDirection = target.x >= start.x ? 1 : -1;
    return glm::distance(start, target);
}

void Horse_Bee::OnMove_Start() {
    _pluginSkeleton->Play({"fly"});
    _transform->SetLocalScale({-_moveDirection, 1, 1});
}

void Horse_Bee::OnMove_Update(float t) {
    _transform->SetPositionXY({_movePathX.Evaluate(t), _movePathY.Evaluate(t)});
}

void Horse_Bee::OnFlower_Complete() {
    // A flower picked while the bee was on its way is left at once. The random sign matters only
    // when no other flower is standing.
    const float stay = _curFlower->BeePoint().IsActive() ? Random::Range(kStayTime) : 0;
    Move(Helper::GetSignRnd(), stay, kSpeed, true);
}

void Horse_Bee::OnHide_Complete() {
    _transform->SetPositionXY({_transform->Position().x, RandomHeight()});
    Move(-_moveDirection, Random::Range(kHideTime), kSpeed, true);
}

}  // namespace hayloft
