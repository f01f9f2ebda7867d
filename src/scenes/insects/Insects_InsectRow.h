#pragma once

#include "scenes/insects/Insects_InsectWay.h"
#include "scenes/insects/Insects_Vegetable.h"

namespace hayloft {

// How many critters of a template's class may be on a row at once.
struct Insects_InsectRow_Limit {
    static void Describe(Type<Insects_InsectRow_Limit>& type);

    // A label for the designer.
    std::string _name;
    Ref<Insects_Insect> _insect;
    int _maxCount = 1;
};

// Ways that lie together. They share their limits, and the vegetables of one row of the bed.
class Insects_InsectRow : public Component {
public:
    static void Describe(Type<Insects_InsectRow>& type);

    void Init(const VegetableRows& grid);
    bool HasWay(const Insects_InsectWay* way) const { return std::ranges::count(_ways, way) > 0; }
    // The critters on its ways that are of exactly the template's class.
    int GetCount(const Insects_Insect& prefab) const;
    // Whether there is room for one more. A template without a limit always has room.
    bool CheckLimit(const Insects_Insect& prefab) const;
    // One of these that there is room for, at random, or none.
    Insects_Insect* GetInsectPrefab(InsectList prefabs) const;
    // One that is planted and not eaten up, or none.
    Insects_Vegetable* GetRndVegetable() const;

private:
    int _rowId = -1;
    std::vector<Ref<Insects_InsectWay>> _ways;
    std::vector<Insects_InsectRow_Limit> _insectsLimit;
    std::vector<Ref<Insects_Vegetable>> _vegetables;
};

}  // namespace hayloft
