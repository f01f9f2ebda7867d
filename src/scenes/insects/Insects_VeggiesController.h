#pragma once

#include "scenes/insects/Insects_Vegetable.h"

namespace hayloft {

class Insects_General;

// Lays out the bed: a random choice of its vegetables become the scene's pieces, one to each cell of a grid.
class Insects_VeggiesController : public Component {
public:
    static void Describe(Type<Insects_VeggiesController>& type);
    void Check(ContentCheck& check) const override;

    void Init(Insects_General& general);
    // The cells, row by row from the top, around the world's origin. Lower rows lie nearer.
    std::vector<Vec3> GetPos() const;
    const VegetableRows& VegetablesGrid() const { return _vegetablesGrid; }

private:
    // Columns and rows.
    IntVec2 _sizeGrid{0};
    Vec2 _sizeCell{0};
    // The layout does not use it.
    Vec3 _scaleCell{1};
    std::vector<Ref<Insects_Vegetable>> _vegetables;
    VegetableRows _vegetablesGrid;
};

}  // namespace hayloft
