/*
 * Applies each change to all the pieces of the fleece and counts the snips that every piece could
 * take. When the count runs out, a pooled tuft goes to a place drawn at random. That place leaves
 * the free list until the tuft's callback puts it back.
 */
#include "scenes/sheep/Sheep_SheepWools.h"

#include "camera/CameraController.h"
#include "common/ObjectPool.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/sheep/Sheep_SheepWool.h"
#include "scenes/sheep/Sheep_WoolItem.h"

namespace hayloft {
namespace {

constexpr float kEdgeMargin = 0.2f;
// The share of the wool that a snip takes.
constexpr float kLossOfSnip = 0.1f;

}  // namespace

void Sheep_SheepWools::Describe(Type<Sheep_SheepWools>& type) {
    type.Field("_poolItems", &Sheep_SheepWools::_poolItems).Required();
    type.Field("_points", &Sheep_SheepWools::_points);
    type.Field("_wools", &Sheep_SheepWools::_wools);
    type.Field("_cutNeed", &Sheep_SheepWools::_cutNeed);
}

void Sheep_SheepWools::Init() {
    _cutLeft = _cutNeed;
    for (Sheep_SheepWool* wool : _wools) wool->Init();
    const float reach = CameraController::HalfViewWidth() - kEdgeMargin;
    std::erase_if(_points, [reach](const Transform* point) {
        return !point->Object().IsActiveSelf() || std::abs(point->Position().x) > reach;
    });
}

bool Sheep_SheepWools::Change(float t) {
    bool haveAllChanged = true;
    // The &= does not short-circuit, so the other pieces still change when one is at its end and
    // makes the result false.
    for (Sheep_SheepWool* wool : _wools) haveAllChanged &= wool->Change(t);
    return haveAllChanged;
}

bool Sheep_SheepWools::Cut(Vec3 position) {
    if (!Change(-kLossOfSnip)) return false;
    // With a _cutNeed of 3 the count goes 2, 1, 0, and the third snip sheds the tuft.
    if (--_cutLeft <= 0) AddItem(position);
    return true;
}

bool Sheep_SheepWools::CanChange(float direction) const {
    return std::ranges::all_of(_wools, [direction](const Sheep_SheepWool* wool) { return wool->Check(direction); });
}

void Sheep_SheepWools::AddItem(Vec3 position) {
    // The count restarts even when no place is free, so that tuft is skipped and not owed by the
    // next snip.
    _cutLeft = _cutNeed;
    if (_points.empty()) return;
    const auto chosen = _points.begin() + Random::Index(_points.size());
    Transform* point = *chosen;
    _points.erase(chosen);

    auto* woolItem = _poolItems->Get<Sheep_WoolItem>();
    woolItem->OnWoolItem_ResetPoint = {this, &Sheep_SheepWools::OnWoolItem_ResetPoint};
    woolItem->Show(position, point);
}

void Sheep_SheepWools::OnWoolItem_ResetPoint(Sheep_WoolItem* woolItem) {
    if (woolItem->Point()) _points.emplace_back(woolItem->Point());
}

}  // namespace hayloft
