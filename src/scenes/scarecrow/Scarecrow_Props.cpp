/*
 * Answers presses on the sunflower, the hay and the mill: each wobbles its jelly and then does its
 * own act, which is a seed, straws or a turn of the sails. Hay and mill also do that act once when
 * their collecting completes, and become touchable there.
 */
#include "scenes/scarecrow/Scarecrow_Props.h"

#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "scenes/scarecrow/Scarecrow_Seed.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Scarecrow_Sunflower::Describe(Type<Scarecrow_Sunflower>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolSeeds", &Scarecrow_Sunflower::_poolSeeds).Required();
}

void Scarecrow_Sunflower::onTouch_Down(const Touches& touches) {
    _jelly->Play();
    HandItemToFinger<Scarecrow_Seed>(_poolSeeds, touches, Scarecrow_Seed::kSunflowerSeed);
}

void Scarecrow_Hay::Describe(Type<Scarecrow_Hay>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particlesSystem", &Scarecrow_Hay::_particlesSystem);
}

void Scarecrow_Hay::Play() {
    PlayAll(_particlesSystem);
}

void Scarecrow_Hay::setCollect_Complete() {
    SetTouchable(true);
    Play();
}

void Scarecrow_Hay::onTouch_Down(const Touches&) {
    _jelly->Play();
    Play();
}

void Scarecrow_Mill::Describe(Type<Scarecrow_Mill>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakeRotation", &Scarecrow_Mill::_shakeRotation).Required();
}

void Scarecrow_Mill::setCollect_Complete() {
    SetTouchable(true);
    _shakeRotation->Play();
}

void Scarecrow_Mill::onTouch_Down(const Touches&) {
    _jelly->Play();
    _shakeRotation->Pause();
    // Negating the current amplitude is what reverses the turn: 4 becomes -4, and the next tap
    // makes it 4 again.
    _shakeRotation->Play({"amplitude", -_shakeRotation->Amplitude()});
}

}  // namespace hayloft
