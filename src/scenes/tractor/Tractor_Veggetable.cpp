/*
 * Takes a vegetable from its bed back to its pool. For a puzzle piece, SetPoint puts only the
 * target in the bed; for a grown one, SetGrow puts the vegetable itself there and keeps it
 * untouchable until it is up. A press reports the bed through OnVeggetable_TouchDown, and a
 * release starts the ride onto the truck or passes to the food plugin. Eating and falling both end
 * in the pool item's SetPool.
 */
#include "scenes/tractor/Tractor_Veggetable.h"

#include "motion/ObjectAnimator.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Grow.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "scenes/shared/Idioms.h"
#include "scenes/tractor/Tractor_TractorTruck.h"
#include "scenes/tractor/Tractor_VeggetablePool.h"

namespace hayloft {

void Tractor_Veggetable::Describe(Type<Tractor_Veggetable>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_tag", &Tractor_Veggetable::_tag).Required();
    type.Field("_objectAnimator", &Tractor_Veggetable::_objectAnimator).OrOwn().Required();
    type.Field("_groundTransform", &Tractor_Veggetable::_groundTransform).Required();
}

void Tractor_Veggetable::init() {
    _pluginGrow = GetPlugin<Puzzle_ObjectPlugin_Grow>();
    _pluginFood = GetPlugin<Puzzle_ObjectPlugin_Food>();
    _pluginGrow->OnObjectPlugin_GrowComplete = {this, &Tractor_Veggetable::OnObjectPlugin_GrowComplete};
    _pluginFood->OnObjectPlugin_EatingComplete = {this, &Tractor_Veggetable::OnObjectPlugin_EatingComplete};
    _pluginFood->OnObjectPlugin_FallComplete = {this, &Tractor_Veggetable::OnObjectPlugin_FallComplete};
    _objectAnimator->Init(_objectTransformer);
}

void Tractor_Veggetable::SetPool(Tractor_VeggetablePool* pool) {
    _pool = pool;
}

Tractor_VeggetablePool* Tractor_Veggetable::Pool() const {
    return _pool;
}

// The slot container must be set and have at least one point.
Transform& Tractor_Veggetable::Target() const {
    return _slotContainer->Points().front()->RootTransform();
}

void Tractor_Veggetable::SetPoint(Transform* point) {
    SetTransform(Target(), point);
}

void Tractor_Veggetable::SetGrow(Transform* point) {
    Target().Object().SetActive(false);
    SetTransform(*_transform, point);
    // Saved after the placing, so that the pose kept is the one in the new bed.
    _objectTransformer->Save(kPlacedPose, true);
    SetTouchable(false);
    _pluginGrow->Grow();
}

// If the vegetable stands at a height of 3 and its ground line at 2.2, the child is set 0.8 above
// the point, which brings the ground line level with it.
void Tractor_Veggetable::SetTransform(Transform& child, Transform* point) {
    _point = point;
    child.SetParent(point);
    child.SetLocalAngle(0);
    child.SetLocalScale(Vec3(1));
    // Measured last, since a vegetable comes out of the pool as its fall or its ride has left it.
    child.SetLocalPosition({0, _transform->Position().y - _groundTransform->Position().y, 0});
}

void Tractor_Veggetable::onTouch_Down(const Touches&) {
    // The listener reads the bed through Point, so the call must come before the bed is forgotten.
    OnVeggetable_TouchDown(this);
    // Another may be growing there by the time that a second finger presses this one.
    _point = nullptr;
}

void Tractor_Veggetable::onTouch_UpUniversal(const Touches&) {
    if (auto* truck = ReceiverUnder<Tractor_TractorTruck>(*_objectSize, {"TractorTruck"})) {
        SetTouchable(false);
        // A refusal, as when the truck is taken, falls through to the food plugin.
        if (truck->Add(this)) return;
    }
    _pluginFood->SetTouchUp();
}

void Tractor_Veggetable::OnObjectPlugin_GrowComplete() {
    // The size is taken anew at the end of the growth, before touches are let in.
    _objectSize->ReInit();
    SetTouchable(true);
}

void Tractor_Veggetable::OnObjectPlugin_EatingComplete() {
    _pool->SetPool();
}

void Tractor_Veggetable::OnObjectPlugin_FallComplete() {
    _pool->SetPool();
}

}  // namespace hayloft
