/*
 * Shares out the garden's beds. _points holds only the free ones: GetPoint takes one out, and the
 * touch callback puts it back once its vegetable is pressed. Init fills every bed with a puzzle
 * piece, and Grow later fills a freed one.
 */
#include "scenes/tractor/Tractor_VeggiesController.h"

#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "game/GamePuzzleClass.h"
#include "platform/reflect/Type.h"
#include "scenes/tractor/Tractor_VeggetablePool.h"

namespace hayloft {
namespace {

constexpr int kAnyKind = -1;

}  // namespace

void Tractor_VeggiesController::Describe(Type<Tractor_VeggiesController>& type) {
    type.Field("_poolVeggies", &Tractor_VeggiesController::_poolVeggies).Required();
    type.Field("_points", &Tractor_VeggiesController::_points).Required();
}

void Tractor_VeggiesController::Init() {
    auto& scene = dynamic_cast<GamePuzzleClass&>(*GameMainClass::instance);
    const int kindCount = _poolVeggies->PrefabCount();
    std::vector<int> kinds = Helper::GetListIntRnd(0, kindCount, kindCount);
    // With 4 kinds and 6 beds the list may be 2, 0, 3, 1, -1, -1, and with 3 beds only 2, 0, 3. It
    // is sized before the loop, because GetPoint shrinks _points.
    kinds.resize(_points.size(), kAnyKind);
    for (const int vid : kinds) {
        Tractor_Veggetable& veggetable = GetVeggetable(vid);
        veggetable.SetPoint(GetPoint());
        scene.AddPuzzleObject(&veggetable);
    }
}

void Tractor_VeggiesController::Grow() {
    // The bed comes first, so that nothing leaves the pool when none is free.
    if (Transform* point = GetPoint()) GetVeggetable(kAnyKind).SetGrow(point);
}

Transform* Tractor_VeggiesController::GetPoint() {
    Transform* point = Helper::GetListRnd(_points);
    std::erase(_points, point);
    return point;
}

Tractor_Veggetable& Tractor_VeggiesController::GetVeggetable(int vid) {
    const Ref<Tractor_VeggetablePool> item = _poolVeggies->Get<Tractor_VeggetablePool>(vid);
    item->OnVeggetablePool_SetPool = {this, &Tractor_VeggiesController::OnVeggetablePool_SetPool};
    item->OnVeggetablePool_TouchDown = {this, &Tractor_VeggiesController::OnVeggetablePool_TouchDown};
    return item->Veggetable();
}

void Tractor_VeggiesController::OnVeggetablePool_TouchDown(Tractor_VeggetablePool* item) {
    // The bed is null once it has been given back, so a second press does not list it twice.
    if (Transform* point = item->Point()) _points.emplace_back(point);
}

}  // namespace hayloft
