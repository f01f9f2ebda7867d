#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

class Tractor_VeggiesController;

// The root of the Tractor scene. The garden's vegetables are drawn by lot, and join the pieces as the scene opens.
class Tractor_General : public GamePuzzleClass {
public:
    static void Describe(Type<Tractor_General>& type);

protected:
    void Init() override;

private:
    Ref<Tractor_VeggiesController> _veggiesController;
};

}  // namespace hayloft
