/*
 * Finds the jump plugin once at init and hops through it, with a virtual hook called at the end.
 */
#include "scenes/chicken/Chicken_Neighbours.h"

#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

namespace hayloft {

void Chicken_Chick::init() {
    _puginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
}

void Chicken_Chick::Jump() {
    _puginJump->Jump({this, &Chicken_Chick::OnJump_Complete});
}

}  // namespace hayloft
