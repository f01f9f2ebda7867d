/*
 * Brings food back in a cycle. When the food plugin reports a finished fall, SetBack resets and
 * hides the food, puts it in its place and starts a delayed drop towards it. OnFall_Start shows it
 * as the drop begins, and OnFall_Complete makes it touchable on landing.
 */
#include "scenes/pig/Pig_DropInFood.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kDropSpeed = 2;
constexpr Vec2 kWaits{2, 5};
constexpr float kCrownHeight = 0.85f;

}  // namespace

void Pig_DropInFood::Describe(Type<Pig_DropInFood>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_containerGO", &Pig_DropInFood::_containerGO).Required();
    // SetBack passes these callbacks to the tween by name, so the strings have to match there.
    type.Handler("OnFall_Start", &Pig_DropInFood::OnFall_Start);
    type.Handler("OnFall_Complete", &Pig_DropInFood::OnFall_Complete);
}

void Pig_DropInFood::init() {
    _pluginFood = GetPlugin<Puzzle_ObjectPlugin_Food>();
    _pluginFood->OnObjectPlugin_FallComplete = {this, &Pig_DropInFood::SetBack};
}

void Pig_DropInFood::SetBack() {
    _pluginFood->ReInit();
    _containerGO->SetActive(false);
    // Has to come before the tween, which ends where the food stands when it is created.
    SnapBack(*this);
    Tween::MoveFrom(Object(), {.y = DropHeight(),
                               .speed = kDropSpeed,
                               .delay = Random::Range(kWaits),
                               .ease = TweenEase::easeInSine,
                               .onStart = "OnFall_Start",
                               .onComplete = "OnFall_Complete"});
}

void Pig_DropInFood::OnFall_Start() {
    _containerGO->SetActive(true);
}

void Pig_DropInFood::OnFall_Complete() {
    SetTouchable(true);
    _jelly->Play();
}

float Pig_AcornLeaf::DropHeight() const {
    return kCrownHeight;
}

void Pig_DogBone::init() {
    // Comes first, because it finds the _pluginFood that the next line uses.
    Pig_DropInFood::init();
    _pluginFood->OnObjectPlugin_EatingComplete = {this, &Pig_DogBone::SetBack};
}

float Pig_DogBone::DropHeight() const {
    // With the camera centred at y = 0, a view 10 high and a bone 1 high give 6, which is clear of
    // the top edge at 5.
    return _objectSize->Size().y + CameraController::CameraSize().y / 2;
}

}  // namespace hayloft
