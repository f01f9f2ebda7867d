/*
 * Decides which critters a row has room for and which vegetable a pest may go to. Both picks
 * filter a list and draw at random from what is left. Counts are taken from the ways at each call,
 * so there is no total to keep in step.
 */
#include "scenes/insects/Insects_InsectRow.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Insects_InsectRow_Limit::Describe(Type<Insects_InsectRow_Limit>& type) {
    type.Field("_name", &Insects_InsectRow_Limit::_name);
    type.Field("_insect", &Insects_InsectRow_Limit::_insect).Required();
    type.Field("_maxCount", &Insects_InsectRow_Limit::_maxCount);
}

void Insects_InsectRow::Describe(Type<Insects_InsectRow>& type) {
    type.Field("_rowId", &Insects_InsectRow::_rowId);
    type.Field("_ways", &Insects_InsectRow::_ways);
    type.Field("_insectsLimit", &Insects_InsectRow::_insectsLimit);
}

void Insects_InsectRow::Init(const VegetableRows& grid) {
    _vegetables.clear();
    // A row id that the grid lacks leaves the list empty, and pests there find no meal.
    if (grid.contains(_rowId)) _vegetables = grid.at(_rowId);
}

int Insects_InsectRow::GetCount(const Insects_Insect& prefab) const {
    int count = 0;
    for (const Insects_InsectWay* way : _ways) {
        for (const Insects_Insect* insect : way->Insects()) {
            if (typeid(*insect) == typeid(prefab)) ++count;
        }
    }
    return count;
}

bool Insects_InsectRow::CheckLimit(const Insects_Insect& prefab) const {
    for (const Insects_InsectRow_Limit& limit : _insectsLimit) {
        // Found by the template's address but counted by class, so two templates of one class use
        // up each other's room. With a _maxCount of 1 and one present, 1 < 1 refuses.
        if (limit._insect == &prefab) return GetCount(prefab) < limit._maxCount;
    }
    return true;
}

Insects_Insect* Insects_InsectRow::GetInsectPrefab(InsectList prefabs) const {
    // Trims the copy that was passed by value; the way's own list stays whole.
    std::erase_if(prefabs, [this](const Insects_Insect* prefab) { return !CheckLimit(*prefab); });
    return Helper::GetListRnd(prefabs);
}

Insects_Vegetable* Insects_InsectRow::GetRndVegetable() const {
    std::vector<Insects_Vegetable*> edible;
    for (Insects_Vegetable* vegetable : _vegetables) {
        if (vegetable->IsCollectComplete() && !vegetable->IsEatingComplete()) edible.push_back(vegetable);
    }
    return Helper::GetListRnd(edible);
}

}  // namespace hayloft
