/*
 * Flies a critter across with a random change of height, and turns it back on a press. Only Move
 * places it at the edge; a press goes straight to Fly, so the new flight starts where the old one
 * stopped.
 */
#include "scenes/insects/Insects_Flyers.h"

#include "common/Helper.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kBirdJitter = 0.5f;
constexpr float kBobberJitter = 0.2f;
constexpr Vec2 kBobTimes{3, 6};
constexpr Vec2 kBobHeights{0.05f, 0.1f};

}  // namespace

void Insects_Flyer::Play_Virtual() {
    Move(Helper::GetSignRnd());
}

void Insects_Flyer::Move(int dir) {
    _dir = dir;
    EnterFrom(dir);
    Fly();
}

void Insects_Flyer::onTouch_Down(const Touches&) {
    _dir = -_dir;
    _pluginMove->Stop();
    _jelly->Play();
    Fly();
}

void Insects_Flyer::Fly() {
    // Counted from the present height: a jitter of 0.5 at height 2 ends between 1.5 and 2.5, and
    // turns can add up.
    Cross(_dir, Random::Range(-_jitter, _jitter));
}

Insects_BobbingFlyer::Insects_BobbingFlyer() : Insects_Flyer(kBobberJitter) {}

void Insects_BobbingFlyer::Describe(Type<Insects_BobbingFlyer>& type) {
    type.Base<Insects_Flyer>();
    type.Field("_shakePosition", &Insects_BobbingFlyer::_shakePosition).Required();
}

void Insects_BobbingFlyer::Play_Virtual() {
    Sway(*_shakePosition, kBobTimes, kBobHeights);
    Insects_Flyer::Play_Virtual();
}

void Insects_BobbingFlyer::Hide_Virtual() {
    // Ends the sway that Play_Virtual started, before the critter goes back to its pool.
    _shakePosition->Stop();
}

Insects_Insect_Bird::Insects_Insect_Bird() : Insects_Flyer(kBirdJitter) {}

}  // namespace hayloft
