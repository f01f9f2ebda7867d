/*
 * Ties the cow's eating to her udder and her udder to the bucket. A finished bite swells the
 * udder, and a tap asks it for milk before anything else. If it gives some, the bucket is offered
 * the milk and "milk" is played, and otherwise the tap plays its default animation.
 */
#include "scenes/cow/Cow_Cow.h"

#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "scenes/cow/Cow_Buckets.h"
#include "scenes/cow/Cow_CowUdder.h"

namespace hayloft {

void Cow_Cow::Describe(Type<Cow_Cow>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_udder", &Cow_Cow::_udder).Required();
    type.Field("_milkBucket", &Cow_Cow::_milkBucket).Required();
}

void Cow_Cow::init() {
    _pluginEating = GetPlugin<Puzzle_ObjectPlugin_Eating>();
    _udder->Init();
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Cow_Cow::OnSkeletonAnim_TouchDown};
    _pluginEating->OnPluginEating_BiteStart = {this, &Cow_Cow::OnPluginEating_BiteStart};
    _pluginEating->OnPluginEating_BiteComplete = {this, &Cow_Cow::OnPluginEating_BiteComplete};
    // Stays off until setCollect_Complete, so she takes no bites before she is in place.
    _pluginEating->SetActive(false);
}

void Cow_Cow::setCollect_Complete() {
    SetTouchable(true);
    _pluginEating->SetActive(true);
}

std::optional<AnimKeys> Cow_Cow::OnSkeletonAnim_TouchDown(AnimKeys defAnims) {
    // This does not just ask: true means that one squirt has been spent, so call it once a tap.
    if (!_udder->Milking()) return defAnims;
    _milkBucket->MilkAdd();
    return AnimKeys{"milk", "idle"};
}

void Cow_Cow::OnPluginEating_BiteComplete(Puzzle_EatingPiece* piece) {
    // There is none when the food was pulled away.
    if (piece) _udder->Increase();
}

}  // namespace hayloft
