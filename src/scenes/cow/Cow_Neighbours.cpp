/*
 * Answers taps on two of the cow's neighbours: the bull plays his particles once the cow has been
 * collected, and the mouse hops and then wobbles.
 */
#include "scenes/cow/Cow_Neighbours.h"

#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "scenes/cow/Cow_Cow.h"

namespace hayloft {

void Cow_Bull::Describe(Type<Cow_Bull>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleSystem", &Cow_Bull::_particleSystem).Required();
    type.Field("_cow", &Cow_Bull::_cow).Required();
}

void Cow_Bull::onTouch_Down(const Touches&) {
    if (_cow->IsCollectComplete()) _particleSystem->Play();
}

void Cow_Mouse::Describe(Type<Cow_Mouse>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakePosition", &Cow_Mouse::_shakePosition).Required();
}

void Cow_Mouse::init() {
    _shakePosition->OnShake_Complete = {this, [this] { _jelly->Play(); }};
}

void Cow_Mouse::onTouch_Down(const Touches&) {
    // A tap in mid-hop is ignored, so a hop runs to its end before another can start.
    if (_shakePosition->ShakeState() == Shake_Main::SHAKE_STATE::stop) _shakePosition->Play();
}

}  // namespace hayloft
