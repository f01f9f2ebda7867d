/*
 * Limits how often a nest releases a bee. The time of the last release is kept here, and a request
 * that comes too soon is dropped, not queued.
 */
#include "scenes/bee/Bee_Nest.h"

#include "common/Helper.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"
#include "scenes/bee/Bee_BeesController.h"

namespace hayloft {
namespace {

constexpr double kTimeBetweenBees = 1;

}  // namespace

void Bee_Nest::Describe(Type<Bee_Nest>& type) {
    type.Base<Bee_Host>();
    type.Field("_beesController", &Bee_Nest::_beesController).Required();
}

void Bee_Nest::init() {
    // Counting starts here, so no bee comes out in the first second either.
    _prevGenTime = Time::Now();
}

void Bee_Nest::LetBeeOut(const std::vector<Ref<Transform>>& pointsIn, const std::vector<Ref<Transform>>& pointsOut) {
    // After a release at 10.0, a press at 10.8 does nothing and one at 11.2 works. A dropped press
    // does not restart the wait.
    if (Time::Now() - _prevGenTime <= kTimeBetweenBees) return;
    Transform* pointIn = Helper::GetListRnd(pointsIn);
    _beesController->Add(pointIn, Helper::GetListRnd(pointsOut));
    _prevGenTime = Time::Now();
}

void Bee_Hive::Describe(Type<Bee_Hive>& type) {
    type.Base<Bee_Nest>();
    type.Field("_pointsIn", &Bee_Hive::_pointsIn).Required();
    type.Field("_pointsOut", &Bee_Hive::_pointsOut).Required();
}

void Bee_Hive::onTouch_Down(const Touches&) {
    LetBeeOut(_pointsIn, _pointsOut);
    _jelly->Play();
    SendBeeOn();
}

}  // namespace hayloft
