/*
 * Keeps a chicken in an endless round: SetMove picks a place, the arrival plays idle or eat, and
 * both lead back to SetMove. _feedCur counts the meals still to be eaten. While it is above zero,
 * the chicken heads for the feeding place without a pause and cannot be touched. Otherwise a tap
 * breaks off the stroll for a hop, after which the round resumes.
 */
#include "scenes/chicken/Chicken_Chicken.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr Vec2 kFeedingPlace{-0.4f, 0.4f};
constexpr Vec2 kPause{2, 5};
constexpr float kPauseAfterHop = 0.5f;
// A stroll covers at least one of so many parts of the range.
constexpr float kRangeParts = 4;

}  // namespace

void Chicken_Chicken::Describe(Type<Chicken_Chicken>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_speedWalk", &Chicken_Chicken::_speedWalk);
    type.Field("_speedFeed", &Chicken_Chicken::_speedFeed);
    type.Field("_feedMax", &Chicken_Chicken::_feedMax);
    type.Field("_feedSteep", &Chicken_Chicken::_feedSteep);
    type.Field("_strideSpeed", &Chicken_Chicken::_strideSpeed);
}

void Chicken_Chicken::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Chicken_Chicken::OnAnimation_Start);
}

void Chicken_Chicken::SetRange(float from, float to) {
    _pluginMove->SetRangeX({from, to}, kRangeParts);
}

void Chicken_Chicken::SetFeed() {
    if (!_isCollectComplete) return;
    const bool wasHungry = _feedCur > 0;
    // With a step of 2 and a maximum of 5, three feeds in a row give 2, 4 and 5.
    _feedCur = std::min(_feedCur + _feedSteep, _feedMax);
    SetTouchable(false);
    const std::string key = _pluginSkeleton->GetPlayKey();
    // An idle chicken sets off at once, and a stroll is redirected by the first feed only. One
    // already walking to its food keeps its course, and one that is eating is left alone, since
    // OnEat_Complete moves it on.
    if (key == "idle" || (!wasHungry && key == "walk")) SetMove(0);
}

void Chicken_Chicken::SetMove(float delay) {
    float speed = _speedWalk;
    float x = _pluginMove->GetPosX();
    if (_feedCur > 0) {
        speed = _speedFeed;
        x = Random::Range(kFeedingPlace);
        delay = 0;
    } else if (delay < 0) {
        // A negative delay asks for a random pause. Zero or more is kept as given, but food
        // overrides both.
        delay = Random::Range(kPause);
    }
    // Worked out before the move, because OnAnimation_Start applies it when the walk begins.
    _pace = StridePace(speed, _strideSpeed, _transform->Scale().y);
    _pluginMove->Move(x, speed, delay, TweenEase::linear, {this, &Chicken_Chicken::OnMove_Start},
                      {this, &Chicken_Chicken::OnMove_Complete});
}

void Chicken_Chicken::OnMove_Start() {
    _pluginSkeleton->Play({"walk"});
}

void Chicken_Chicken::OnAnimation_Start() {
    const bool isWalking = _pluginSkeleton->GetKey(_pluginSkeleton->StartTrackEntry()) == "walk";
    // Other animations go back to 1, or they would keep the pace of the walk.
    _pluginSkeleton->Skeleton().SetTimeScale(isWalking ? _pace : 1);
}

void Chicken_Chicken::OnMove_Complete() {
    if (_feedCur != 0) {
        _pluginSkeleton->Play({this, &Chicken_Chicken::OnEat_Complete}, {"eat"});
        return;
    }
    _pluginSkeleton->Play({"idle"});
    SetMove();
}

void Chicken_Chicken::OnEat_Complete() {
    // With two meals left, the chicken eats, walks to a new spot in the feeding place and eats
    // again. Only then can it be touched.
    if (--_feedCur == 0) SetTouchable(true);
    _pluginSkeleton->Play({"idle"});
    SetMove();
}

void Chicken_Chicken::onTouch_Down(const Touches&) {
    // The stroll's target is given up here, and SetMove chooses a new one after the hop.
    _pluginMove->Stop();
    _pluginJump->Jump({this, &Chicken_Chicken::OnJump_Complete});
}

void Chicken_Chicken::OnJump_Complete() {
    _pluginSkeleton->Play({"idle"});
    // Food that arrives during the hop cancels this pause, as SetMove then sets the delay to 0.
    SetMove(kPauseAfterHop);
}

}  // namespace hayloft
