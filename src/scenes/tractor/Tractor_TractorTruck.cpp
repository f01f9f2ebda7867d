/*
 * Carries one vegetable at a time. Add claims the place and starts the ride along the path for the
 * vegetable's tag, OnPath_Complete marks the truck full and tells the listeners, and Clear empties
 * it. The place counts as taken from the start of the ride, while IsFull turns true only at its
 * end.
 */
#include "scenes/tractor/Tractor_TractorTruck.h"

#include "motion/ObjectAnimator.h"
#include "platform/reflect/Type.h"
#include "scenes/tractor/Tractor_Veggetable.h"
#include "scenes/tractor/Tractor_VeggetablePool.h"

namespace hayloft {

void Tractor_TractorTruck_Path::Describe(Type<Tractor_TractorTruck_Path>& type) {
    type.Field("_tag", &Tractor_TractorTruck_Path::_tag).Required();
    type.Field("_path", &Tractor_TractorTruck_Path::_path).Required();
}

void Tractor_TractorTruck::Describe(Type<Tractor_TractorTruck>& type) {
    type.Base<Tractor_TractorPart>();
    type.Field("_paths", &Tractor_TractorTruck::_paths).Required();
}

bool Tractor_TractorTruck::Add(Tractor_Veggetable* veggetable) {
    if (!_isCollectComplete || _veggetable) return false;
    ObjectAnimator_Path* path = GetPath(veggetable->Tag());
    if (!path) return false;
    _veggetable = veggetable;
    veggetable->GetObjectAnimator().Play(path, {this, &Tractor_TractorTruck::OnPath_Complete});
    return true;
}

ObjectAnimator_Path* Tractor_TractorTruck::GetPath(std::string_view tag) const {
    // If a tag is listed twice, the first entry is used.
    const auto entry = std::ranges::find(_paths, tag, &Tractor_TractorTruck_Path::_tag);
    return entry == _paths.end() ? nullptr : entry->_path.Get();
}

void Tractor_TractorTruck::OnPath_Complete() {
    // Set before the call, so that a listener that asks IsFull gets true.
    _isFull = true;
    OnTractorTruck_CollectComplete();
}

void Tractor_TractorTruck::Clear() {
    _isFull = false;
    if (_veggetable) _veggetable->Pool()->SetPool();
    // As long as this is set, Add refuses the next vegetable.
    _veggetable = nullptr;
}

}  // namespace hayloft
