/*
 * Holds the critters that are on a way now. Add hangs one under the way's transform without a turn
 * of its own; Remove only takes it off the list and leaves its parent alone.
 */
#include "scenes/insects/Insects_InsectWay.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Insects_InsectWay::Describe(Type<Insects_InsectWay>& type) {
    type.Field("_transform", &Insects_InsectWay::_transform).OrOwn().Required();
    type.Field("_prefabsGood", &Insects_InsectWay::_prefabsGood);
    type.Field("_prefabsBad", &Insects_InsectWay::_prefabsBad);
}

void Insects_InsectWay::Add(Insects_Insect* insect) {
    insect->RootTransform().SetParent(_transform);
    insect->RootTransform().SetLocalAngle(0);
    _insects.emplace_back(insect);
}

void Insects_InsectWay::Remove(const Insects_Insect* insect) {
    std::erase(_insects, insect);
}

const InsectList* Insects_InsectWay::GetInsectPrefabs(bool isgood) const {
    const InsectList& prefabs = isgood ? _prefabsGood : _prefabsBad;
    // Points into the way's own list, so it must not outlive the way.
    return prefabs.empty() ? nullptr : &prefabs;
}

}  // namespace hayloft
