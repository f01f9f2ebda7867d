/*
 * Hands itself to the two controllers, the vegetables' first, and then sets up the background
 * plants. The insects' controller is told to play once the puzzle reports its collect as complete.
 */
#include "scenes/insects/Insects_General.h"

#include "platform/reflect/Type.h"
#include "scenes/insects/Insects_BgGrass.h"
#include "scenes/insects/Insects_InsectsController.h"
#include "scenes/insects/Insects_VeggiesController.h"

namespace hayloft {

void Insects_General::Describe(Type<Insects_General>& type) {
    type.Base<GamePuzzleClass>();
    type.Field("_veggiesController", &Insects_General::_veggiesController).Required();
    type.Field("_insectsController", &Insects_General::_insectsController).Required();
    // Not marked as required: with an empty list, Init just skips the loop.
    type.Field("_bgGrasses", &Insects_General::_bgGrasses);
}

void Insects_General::Init() {
    _veggiesController->Init(*this);
    _insectsController->Init(*this);
    for (Insects_BgGrass* grass : _bgGrasses) grass->Init();
}

void Insects_General::OnPuzzle_CollectComplete_Virtual() {
    _insectsController->Play();
}

}  // namespace hayloft
