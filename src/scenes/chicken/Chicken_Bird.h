#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Move;

// A songbird that flies off at a tap, and comes back to its perch after a while.
class Chicken_Bird : public Puzzle_Object {
protected:
    void init() override;
    void setCollect_Complete() override { AnimSit(); }
    void onTouch_Down(const Touches&) override;

private:
    void AnimSit();
    void SetMove(Vec3 pos, float delay, Puzzle_ObjectPlugin::actionObjectPlugin oncomplete);
    void OnMove_Start();
    void OnMove_AwayComplete();
    void OnMove_TreeComplete();

    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
};

}  // namespace hayloft
