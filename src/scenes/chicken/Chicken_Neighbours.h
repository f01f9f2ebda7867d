#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;

// A chick that stays where it is and hops at a tap.
class Chicken_Chick : public Puzzle_Object {
public:
    void Jump();

protected:
    void init() override;
    void onTouch_Down(const Touches&) override { Jump(); }
    virtual void OnJump_Complete(Puzzle_ObjectPlugin*) {}

private:
    Ref<Puzzle_ObjectPlugin_Jump> _puginJump;
};

// The yard's two chicks, each a class of its own so that the screen's template can name either one.
class Chicken_Chick1 : public Chicken_Chick {};
class Chicken_Chick2 : public Chicken_Chick {};

// These answer through their plugins alone.
class Chicken_Dog : public Puzzle_Object {};
class Chicken_Duck : public Puzzle_Object {};
class Chicken_House : public Puzzle_Object {};
class Chicken_Sun : public Puzzle_Object {};

}  // namespace hayloft
