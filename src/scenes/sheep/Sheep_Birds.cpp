/*
 * Gives two birds their reactions: the rooster answers a snip with particles and an animation, and
 * the hen answers a tap with a hop that ends in a wobble.
 */
#include "scenes/sheep/Sheep_Birds.h"

#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Sheep_Cock::Describe(Type<Sheep_Cock>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleSystem", &Sheep_Cock::_particleSystem).Required();
}

void Sheep_Cock::OnScissors_Update(Vec3 scissorsPoint) {
    PlayAt(*_particleSystem, scissorsPoint);
    // Each snip releases particles, but the animation starts only from idle, so quick snips do not
    // restart it.
    if (_pluginSkeleton->GetPlayKey() == "idle") _pluginSkeleton->Play({"tap", "idle"});
}

void Sheep_Chiken::Describe(Type<Sheep_Chiken>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakePosition", &Sheep_Chiken::_shakePosition).Required();
}

void Sheep_Chiken::init() {
    _shakePosition->OnShake_Complete = {this, [this] { _jelly->Play(); }};
}

void Sheep_Chiken::onTouch_Down(const Touches&) {
    constexpr float kTime = 0.2f;
    constexpr Vec2 kHeights{0.1f, 0.2f};
    // A tap in mid-hop is ignored, so the hop under way runs to its end.
    if (_shakePosition->ShakeState() == Shake_Main::SHAKE_STATE::stop) Hop(*_shakePosition, kTime, kHeights);
}

}  // namespace hayloft
