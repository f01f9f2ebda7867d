/*
 * Passes two moments of the scene on to the row of flowers: the start, which lays it out, and the
 * puzzle's completion, which fills the panel's places.
 */
#include "scenes/horse/Horse_General.h"

#include "platform/reflect/Type.h"
#include "scenes/horse/Horse_FlowersController.h"

namespace hayloft {

void Horse_General::Describe(Type<Horse_General>& type) {
    type.Base<GamePuzzleClass>();
    type.Field("_flowersController", &Horse_General::_flowersController).Required();
}

void Horse_General::Init() {
    _flowersController->Init();
}

void Horse_General::OnPuzzle_CollectComplete_Virtual() {
    _flowersController->OnPuzzle_CollectComplete();
}

}  // namespace hayloft
