/*
 * Turns the speed of a held brush into an amount of cleaning each frame and offers it to the pigs
 * under it. The mud flies while at least one of them accepts it, and a release stops it.
 */
#include "scenes/pig/Pig_Brush.h"

#include "motion/Object_Jelly.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Collision.h"
#include "scenes/pig/Pig_Pig.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

// A world unit of stroke takes off a unit of dirt, up to this many a second.
constexpr float kFastestStroke = 1;

}  // namespace

void Pig_Brush::Describe(Type<Pig_Brush>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleMud", &Pig_Brush::_particleMud);
}

void Pig_Brush::init() {
    _pluginCollision = GetPlugin<Puzzle_ObjectPlugin_Collision>();
}

void Pig_Brush::OnFrame() {
    if (!_isTouchDown) return;
    // In a frame of 0.02 seconds, a speed of 0.5 takes off 0.01, and a speed of 3 is capped at 1
    // and takes off 0.02.
    const float amount = std::min(glm::length(_touchObject->GetShiftVelocity()), kFastestStroke) * Time::Delta();
    bool hasCleaned = false;
    for (const Puzzle_ObjectCollider* marker : _pluginCollision->GetTag("pig")) {
        // Unlike a short-circuiting ||, this still cleans the pigs after the first success.
        hasCleaned |= marker->ParentScript<Pig_Pig>()->SetCleaning(amount);
    }
    SetCleaning(hasCleaned);
}

void Pig_Brush::SetCleaning(bool flag) {
    if (std::exchange(_isCleaning, flag) != flag && _particleMud) _particleMud->SetEmissionEnabled(flag);
}

void Pig_Brush::onTouch_UpUniversal(const Touches&) {
    SetCleaning(false);
    _jelly->Play();
    SnapBack(*this);
    _isTouchDown = false;
}

}  // namespace hayloft
