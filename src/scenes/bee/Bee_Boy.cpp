/*
 * Turns taps on the beekeeper into honey, as long as his comb has a cell to give. The tap handler
 * drains the cell and picks the animation, and the start of that animation sets off the particles
 * and fills the pot. While _honeycomb is set, AddHoneycomb refuses another comb.
 */
#include "scenes/bee/Bee_Boy.h"

#include "motion/Object_Jelly.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "scenes/bee/Bee_Honeycomb.h"
#include "scenes/bee/Bee_Pot.h"

namespace hayloft {
namespace {

constexpr float kCellDrainTime = 1;
// Of the squeeze's length.
constexpr float kPourShare = 0.9f;

}  // namespace

void Bee_Boy::Describe(Type<Bee_Boy>& type) {
    type.Base<Bee_Host>();
    type.Field("_particleHoney", &Bee_Boy::_particleHoney).Required();
    type.Field("_pot", &Bee_Boy::_pot).Required();
    type.Field("_honeycomb", &Bee_Boy::_honeycomb).Required();
}

void Bee_Boy::init() {
    // Remembered now because _honeycomb is cleared later, and the next comb has to hang at the
    // same place.
    _honeycombPoint = &_honeycomb->SlotContainer()->Points().front()->ObjectContainer();
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Bee_Boy::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Bee_Boy::OnSkeletonAnim_AnimationStart);
}

bool Bee_Boy::AddHoneycomb(Bee_Honeycomb* honeycomb) {
    if (_honeycomb) return false;
    _honeycomb = honeycomb;
    Transform& comb = honeycomb->RootTransform();
    comb.SetParent(_honeycombPoint);
    comb.SetLocalPosition(Vec3(0));
    comb.SetLocalAngle(0);
    honeycomb->Jelly()->Play();
    return true;
}

std::optional<AnimKeys> Bee_Boy::OnSkeletonAnim_TouchDown(AnimKeys defAnims) {
    if (_pluginSkeleton->GetPlayKey() != "idle") return std::nullopt;
    // The pot is asked before a cell is drained, so a refusal costs no honey and the usual
    // animations play.
    if (!_honeycomb || !_honeycomb->IsCollectComplete() || !_pot->CheckAddHoney()) return defAnims;

    if (_honeycomb->SetCellHide(kCellDrainTime)) {
        defAnims.front() = "honey";
    } else {
        _honeycomb->SetPool();
        // Letting go of the used comb is what allows AddHoneycomb to accept the next.
        _honeycomb = nullptr;
    }
    return defAnims;
}

void Bee_Boy::OnSkeletonAnim_AnimationStart() {
    const std::string key = _pluginSkeleton->GetPlayKey();
    if (key != "idle") SendBeeOn();
    if (key != "honey") return;
    _particleHoney->Play();
    // For a clip that ends at 2 seconds, the pot gets 1.8.
    _pot->AddHoney(kPourShare * _pluginSkeleton->StartTrackEntry()->AnimationEnd());
}

}  // namespace hayloft
