/*
 * Lets a caterpillar down on a thread, then has it eat and crawl off. The meal is picked first
 * because it decides where to land; a value tween covers the descent, and the landing jelly leads
 * on to the base's SetEat.
 */
#include "scenes/insects/Insects_Insect_Caterpillar.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/insects/Insects_InsectRow.h"

namespace hayloft {
namespace {

constexpr int kBites = 4;
constexpr float kDescentSpeed = 0.75f;
// Where it may land when there is nothing to eat.
constexpr Vec2 kLandingRange{-1, 1};

}  // namespace

Insects_Insect_Caterpillar::Insects_Insect_Caterpillar() : Insects_Eater(kBites) {}

void Insects_Insect_Caterpillar::Describe(Type<Insects_Insect_Caterpillar>& type) {
    type.Base<Insects_Eater>();
    type.Field("_lineTransform", &Insects_Insect_Caterpillar::_lineTransform).Required();
    type.Field("_lineRenderer", &Insects_Insect_Caterpillar::_lineRenderer).Required();
    type.Handler("OnShow_Update", &Insects_Insect_Caterpillar::OnShow_Update);
    type.Handler("OnShow_Complete", &Insects_Insect_Caterpillar::OnShow_Complete);
}

void Insects_Insect_Caterpillar::Play_Virtual() {
    GetHungry();
    // Also settles the exit, since Move reads the direction back from the plugin.
    _pluginMove->SetDirection(static_cast<float>(Helper::GetSignRnd()));
    _vegetableToEat = _row->GetRndVegetable();

    _posShow = GetWayPos();
    _posShow.x = _vegetableToEat ? _vegetableToEat->GetEatingPosX() : Random::Range(kLandingRange);
    // With a view 10 high and a caterpillar 1 high it starts at y = 6, out of sight if the view is
    // centred on 0.
    _posStart = {_posShow.x, _objectSize->Size().y + CameraController::CameraSize().y / 2, _posShow.z};

    // Places the caterpillar and the thread before the line is switched on, so the points of an
    // earlier descent never show.
    OnShow_Update(0);
    _lineRenderer->SetEnabled(true);
    SetOnGround(false);
    Tween::Stop(Object());
    // A drop from y = 6 to y = -1.5 is 7.5, which takes 10 seconds at this speed.
    Tween::Value(Object(), {.time = std::abs(_posStart.y - _posShow.y) / kDescentSpeed,
                            .ease = TweenEase::easeInSine,
                            .onUpdate = "OnShow_Update",
                            .onComplete = "OnShow_Complete"});
}

void Insects_Insect_Caterpillar::OnShow_Update(float t) {
    _transform->SetPosition(glm::mix(_posStart, _posShow, std::clamp(t, 0.0f, 1.0f)));
    const Vec3 end = _lineTransform->Position();
    // The upper end takes x and z from the lower one, which keeps the thread upright.
    _lineRenderer->SetPoints({{end.x, _posStart.y, end.z}, end});
}

void Insects_Insect_Caterpillar::OnShow_Complete() {
    _lineRenderer->SetEnabled(false);
    SetOnGround(true);
    _jelly->Play({this, &Insects_Insect_Caterpillar::SetEat});
}

void Insects_Insect_Caterpillar::Move() {
    _dir = static_cast<int>(_pluginMove->GetDirection());
    Cross(_dir);
}

void Insects_Insect_Caterpillar::onTouch_Down(const Touches& touches) {
    // SetEat waits on the end of this jelly, and must not start while the caterpillar is held.
    _jelly->Stop();
    Tween::Stop(Object());
    _lineRenderer->SetEnabled(false);
    Insects_Eater::onTouch_Down(touches);
}

}  // namespace hayloft
