#pragma once

#include "game/GamePuzzleClass.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Insects_BgGrass;
class Insects_InsectsController;
class Insects_VeggiesController;

// The vegetable bed, seen close up: friendly critters cross it all the time, and pests come once it is planted.
class Insects_General : public GamePuzzleClass {
public:
    static void Describe(Type<Insects_General>& type);

    void AddPiece(Puzzle_Object* piece) { _puzzleOjects.emplace_back(piece); }
    Insects_VeggiesController& VeggiesController() const { return *_veggiesController; }

protected:
    void Init() override;
    void OnPuzzle_CollectComplete_Virtual() override;

private:
    Ref<Insects_VeggiesController> _veggiesController;
    Ref<Insects_InsectsController> _insectsController;
    std::vector<Ref<Insects_BgGrass>> _bgGrasses;
};

}  // namespace hayloft
