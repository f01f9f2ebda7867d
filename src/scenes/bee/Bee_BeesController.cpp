/*
 * Keeps the size of the swarm in bounds across several layers. Add takes a bee from the pool and
 * gives it to one of the emptiest layers, and Remove picks one to fly home. Init has to run first,
 * because it connects each layer's add event to the check of the limit. Since that check hangs on
 * the layers, a bee placed as a piece passes through it just like one from Add. The bees are
 * listed in the layers, so counting and choosing go through those lists.
 */
#include "scenes/bee/Bee_BeesController.h"

#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_Bee.h"
#include "scenes/bee/Bee_BeesLayer.h"

namespace hayloft {
namespace {

// The bee that brings the swarm to this size sends one home.
constexpr int kSwarmLimit = 5;

}  // namespace

void Bee_BeesController::Describe(Type<Bee_BeesController>& type) {
    type.Field("_transform", &Bee_BeesController::_transform).OrOwn();
    type.Field("_poolBees", &Bee_BeesController::_poolBees).Required();
    type.Field("_pointsIn", &Bee_BeesController::_pointsIn).Required();
    type.Field("_pointsOut", &Bee_BeesController::_pointsOut).Required();
    type.Field("_layers", &Bee_BeesController::_layers).Required();
}

void Bee_BeesController::Check(ContentCheck& check) const {
    check.Require(_poolBees->IndexOf(TypeOf<Puzzle_ObjectPool>()) >= 0, "_poolBees", "has no template of a bee");
}

void Bee_BeesController::Init() {
    for (Bee_BeesLayer* layer : _layers) {
        layer->OnLayer_BeeAdd = {this, &Bee_BeesController::OnLayer_BeeAdd};
        layer->Init();
    }
}

void Bee_BeesController::Add(Transform* p0, Transform* p1) {
    Bee_BeesLayer* layer = GetLayer();
    if (!p0) p0 = Helper::GetListRnd(_pointsIn);
    if (!p1) p1 = Helper::GetListRnd(_pointsOut);
    // Nothing has been taken from the pool yet, so giving up here leaves no stray bee.
    if (!layer || !p0 || !p1) return;

    const auto* item = _poolBees->Get<Puzzle_ObjectPool>();
    auto* bee = item ? item->PuzzleObject<Bee_Bee>() : nullptr;
    if (!bee) return;
    // Show goes first because it sets show_progress. BeeAdd counts the swarm at once, and without
    // that state the newcomer would be missed.
    bee->Show(layer, p0, p1);
    layer->BeeAdd(bee);
}

void Bee_BeesController::Remove() {
    // The order of the states is the order of preference. The second round is reached only if no
    // layer has a bee that is fully out.
    for (const ANIMATION_STATE state : {ANIMATION_STATE::show, ANIMATION_STATE::show_progress}) {
        std::vector<Bee_Bee*> bees;
        for (const Bee_BeesLayer* layer : _layers) {
            std::ranges::copy_if(layer->Bees(), std::back_inserter(bees),
                                 [state](const Bee_Bee* bee) { return bee->AnimationState() == state; });
        }
        if (Bee_Bee* bee = Helper::GetListRnd(bees)) {
            Transform* pointOut = Helper::GetListRnd(_pointsOut);
            bee->Layer().BeeRemove(bee, pointOut, Helper::GetListRnd(_pointsIn));
            return;
        }
    }
}

int Bee_BeesController::GetCount() const {
    int count = 0;
    for (const Bee_BeesLayer* layer : _layers) count += layer->GetCount();
    return count;
}

Bee_BeesLayer* Bee_BeesController::GetLayer() const {
    std::vector<Bee_BeesLayer*> emptiest;
    for (Bee_BeesLayer* layer : _layers) {
        // A lower count empties the list and an equal one joins it. Counts of 2, 1 and 1 leave the
        // second and third layers to draw from.
        if (!emptiest.empty() && layer->GetCount() < emptiest.front()->GetCount()) emptiest.clear();
        if (emptiest.empty() || layer->GetCount() == emptiest.front()->GetCount()) emptiest.push_back(layer);
    }
    return Helper::GetListRnd(emptiest);
}

void Bee_BeesController::OnLayer_BeeAdd(Bee_BeesLayer*, Bee_Bee*) {
    // The newcomer is already in its layer's list. With four bees about, the fifth triggers a
    // removal and four remain.
    if (GetCount() >= kSwarmLimit) Remove();
}

}  // namespace hayloft
