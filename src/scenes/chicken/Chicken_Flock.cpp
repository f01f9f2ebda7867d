/*
 * Gives each walker its own stretch of the yard, and the rooster his own answer to a tap. Each
 * init runs the base init first and then sets the range. The rooster's tap stops his walk and
 * takes touch away, and the end of "tap" gives both back.
 */
#include "scenes/chicken/Chicken_Flock.h"

#include "motion/ObjectPosition.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

namespace hayloft {
namespace {

// How far from the middle of the yard each one goes.
constexpr float kFirstHenReach = 1.05f;
constexpr float kSecondHenReach = 1.02f;
constexpr float kChickReach = 1.1f;
constexpr float kRoosterReach = 0.9f;

}  // namespace

void Chicken_Chicken1::Describe(Type<Chicken_Chicken1>& type) {
    type.Base<Chicken_Chicken>();
    type.Field("_objectPosition", &Chicken_Chicken1::_objectPosition).OrOwn().Required();
}

void Chicken_Chicken1::init() {
    Chicken_Chicken::init();
    _objectPosition->Init();
    // Her x at init becomes the left end, so it is read before any stroll has moved her.
    SetRange(_transform->Position().x, kFirstHenReach);
}

void Chicken_Chicken2::init() {
    Chicken_Chicken::init();
    SetRange(-kSecondHenReach, kSecondHenReach);
}

void Chicken_ChickenChick::init() {
    Chicken_Chicken::init();
    SetRange(-kChickReach, kChickReach);
}

void Chicken_ChickenCock::init() {
    Chicken_Chicken::init();
    _pluginSkeleton->OnSkeletonAnim_AnimationComplete.Add(this, &Chicken_ChickenCock::OnSkeletonAnim_AnimationComplete);
    SetRange(-kRoosterReach, kRoosterReach);
}

void Chicken_ChickenCock::onTouch_Down(const Touches&) {
    SetTouchable(false);
    _pluginMove->Stop();
}

void Chicken_ChickenCock::OnSkeletonAnim_AnimationComplete() {
    // Every animation that completes comes through here. Without this test the end of another one
    // would make him touchable and set him off too.
    if (_pluginSkeleton->GetCompleteKey() != "tap") return;
    SetTouchable(true);
    SetMove();
}

}  // namespace hayloft
