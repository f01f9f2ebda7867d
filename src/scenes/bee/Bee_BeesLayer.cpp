/*
 * Directs the bees of one layer from leg to leg. BeeAdd hooks the layer to a bee's tap and
 * completion events, and both lead to the same choice: a free point, or a flight out of the view.
 * PointGet takes a point off the list and PointSet puts it back, so a point in use cannot be given
 * to a second bee. The order of the bee list also decides their depths.
 */
#include "scenes/bee/Bee_BeesLayer.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_Bee.h"
#include "scenes/bee/Bee_BeesPoint.h"

namespace hayloft {
namespace {

// After so many landings a bee leaves the view for a while.
constexpr int kMostPointsInRow = 2;
// The first bee flies this far in front of the layer, and each later one a step behind it.
constexpr float kFrontDepth = 0.1f;
constexpr float kDepthStep = 0.01f;

}  // namespace

void Bee_BeesLayer::Describe(Type<Bee_BeesLayer>& type) {
    type.Field("_transform", &Bee_BeesLayer::_transform).OrOwn().Required();
    type.Field("_rangePosY", &Bee_BeesLayer::_rangePosY);
    type.Field("_rangeScale", &Bee_BeesLayer::_rangeScale);
    type.Field("_points", &Bee_BeesLayer::_points);
}

void Bee_BeesLayer::Init() {
    const float edge = CameraController::HalfViewWidth();
    // A point right on the edge goes too: with a half width of 5, one at 4.9 stays and one at -5
    // is dropped.
    std::erase_if(_points, [edge](const Bee_BeesPoint* point) { return std::abs(point->Position().x) >= edge; });
}

void Bee_BeesLayer::BeeAdd(Bee_Bee* bee) {
    bee->OnBee_TouchDown = {this, &Bee_BeesLayer::OnBee_TouchDown};
    bee->OnBee_MoveComplete = {this, &Bee_BeesLayer::OnBee_MoveComplete};
    _bees.emplace_back(bee);
    // The bee must be listed before this call, since the listener counts it and may remove it
    // again before the call returns.
    OnLayer_BeeAdd(this, bee);
}

void Bee_BeesLayer::BeeRemove(Bee_Bee* bee, Transform* p0, Transform* p1) {
    std::erase(_bees, bee);
    // Hide clears the bee's point, so the point has to be freed before that.
    PointSet(bee->Point());
    bee->Hide(p0, p1);
}

Bee_BeesPoint* Bee_BeesLayer::PointGet() {
    std::vector<Bee_BeesPoint*> ready;
    // Asked anew at each pick, because an object can be placed between two picks.
    std::ranges::copy_if(_points, std::back_inserter(ready),
                         [](const Bee_BeesPoint* point) { return point->CheckConnect(); });
    Bee_BeesPoint* point = Helper::GetListRnd(ready);
    std::erase(_points, point);
    return point;
}

void Bee_BeesLayer::PointSet(Bee_BeesPoint* point) {
    if (point) _points.emplace_back(point);
}

void Bee_BeesLayer::Sort() {
    const float front = _transform->Position().z - kFrontDepth;
    // For a layer at depth 1, the bees get 0.9, 0.91, 0.92 and so on. When one leaves the list,
    // those after it move up a step at the next sort.
    for (size_t i = 0; i < _bees.size(); ++i) _bees[i]->Sort(front + kDepthStep * static_cast<float>(i));
}

int Bee_BeesLayer::GetCount() const {
    return static_cast<int>(std::ranges::count_if(_bees, [](const Bee_Bee* bee) {
        return bee->AnimationState() == ANIMATION_STATE::show_progress ||
               bee->AnimationState() == ANIMATION_STATE::show;
    }));
}

float Bee_BeesLayer::GetPosY() const {
    return Random::Range(_rangePosY);
}

float Bee_BeesLayer::GetScale() const {
    return Random::Range(_rangeScale);
}

void Bee_BeesLayer::OnBee_MoveComplete(Bee_Bee* bee) {
    // The old point is freed only afterwards, so that it is not chosen again.
    Bee_BeesPoint* next = bee->PointsInRow() < kMostPointsInRow ? PointGet() : nullptr;
    // Point() still gives the old spot here. After the Move below it would give the new one, and
    // that would be freed while in use.
    PointSet(bee->Point());
    Sort();
    bee->Move(next);
}

}  // namespace hayloft
