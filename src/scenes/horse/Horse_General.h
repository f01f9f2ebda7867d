#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

class Horse_FlowersController;

// The flowering paddock: pick flowers for the girl's bouquet, or feed them to the horses.
class Horse_General : public GamePuzzleClass {
public:
    static void Describe(Type<Horse_General>& type);

protected:
    void Init() override;
    void OnPuzzle_CollectComplete_Virtual() override;

private:
    Ref<Horse_FlowersController> _flowersController;
};

}  // namespace hayloft
