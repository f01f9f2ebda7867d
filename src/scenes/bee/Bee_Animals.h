#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/bee/Bee_Host.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Eating;
class Puzzle_ObjectPlugin_Move;

// Eats berries where it stands, and strolls to another spot at a tap.
class Bee_Calf : public Bee_Host {
protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    void OnMove_Start();
    void OnMove_Complete();

    Ref<Puzzle_ObjectPlugin_Eating> _pluginEating;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
};

// Barks at a tap, or plays with its ball, and finishes that before it answers the next.
class Bee_Dog : public Bee_Host {
protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys defAnims);
    void OnSkeletonAnim_AnimationStart();
};

// Shakes its bee off at a tap. The rest is up to its plugins.
class Bee_Rabbit : public Bee_Host {
protected:
    void onTouch_Down(const Touches&) override { SendBeeOn(); }
};

}  // namespace hayloft
