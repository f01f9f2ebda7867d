/*
 * Keeps the rabbit's jump plugin from init, and on a press turns touch off until the callback
 * given to the jump turns it on again.
 */
#include "scenes/horse/Horse_Neighbours.h"

#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

namespace hayloft {

void Horse_Rabbit::Describe(Type<Horse_Rabbit>& type) {
    type.Base<Puzzle_Object>();
}

void Horse_Rabbit::init() {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
}

void Horse_Rabbit::onTouch_Down(const Touches&) {
    _pluginJump->Jump({this, [this] { SetTouchable(true); }});
    SetTouchable(false);
}

}  // namespace hayloft
