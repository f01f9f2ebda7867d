/*
 * Holds the cherry back until the puzzle plane is hidden, then grows it if its left edge is in
 * view.
 */
#include "scenes/veggies/Veggies_Cherry.h"

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Grow.h"

namespace hayloft {

void Veggies_Cherry::setCollect_InitComplete() {
    _objectPosition = _objectSize->GetObjectPosition(-1, 0);
    _pluginGrow = GetPlugin<Puzzle_ObjectPlugin_Grow>();
    _pluginGrow->Plat();
    SetTouchable(false);
}

void Veggies_Cherry::onPuzzlePlane_HideComplete() {
    // With a half width of 8, an edge at -7.5 grows and one at -8.5 does not.
    if (!_slotContainer && _objectPosition.x >= -CameraController::HalfViewWidth()) _pluginGrow->Grow();
}

}  // namespace hayloft
