/*
 * Passes the scene's Init on to the vegetable controller, a required field that is used without a
 * null test.
 */
#include "scenes/tractor/Tractor_General.h"

#include "platform/reflect/Type.h"
#include "scenes/tractor/Tractor_VeggiesController.h"

namespace hayloft {

void Tractor_General::Describe(Type<Tractor_General>& type) {
    type.Base<GamePuzzleClass>();
    type.Field("_veggiesController", &Tractor_General::_veggiesController).Required();
}

void Tractor_General::Init() {
    _veggiesController->Init();
}

}  // namespace hayloft
