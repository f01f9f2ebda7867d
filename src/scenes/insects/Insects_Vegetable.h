#pragma once

#include <map>

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Insects_VegetablePart;

// A piece of the bed, which the pests eat stage by stage until nothing is left.
class Insects_Vegetable : public Puzzle_Object {
public:
    static void Describe(Type<Insects_Vegetable>& type);

    // Shows that stage alone. Past the last one, nothing shows.
    void SetPart(int id);
    // One more stage is eaten.
    void SetEat();
    // A random spot across its width, where an eater stops.
    float GetEatingPosX();
    bool IsEatingComplete() const { return _partId == std::ssize(_parts); }

protected:
    void init() override { SetPart(0); }
    void onTouch_Down(const Touches& touches) override;
    void setCollect_Complete() override;

private:
    std::vector<Ref<Insects_VegetablePart>> _parts;
    int _partId = 0;
};

// The bed's vegetables by their row, the top one being 0.
using VegetableRows = std::map<int, std::vector<Ref<Insects_Vegetable>>>;

}  // namespace hayloft
