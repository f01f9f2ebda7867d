#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Grow;

// Ripens when the puzzle is solved, if the screen is wide enough to show it. Its plugins regrow it after that.
class Veggies_Cherry : public Puzzle_Object {
protected:
    void setCollect_InitComplete() override;
    void onPuzzlePlane_HideComplete() override;

private:
    Ref<Puzzle_ObjectPlugin_Grow> _pluginGrow;
    // Its left edge at full size.
    Vec3 _objectPosition{0};
};

}  // namespace hayloft
