/*
 * Runs a hopper across until a press swaps the run for a jump, whose callback reverses it and
 * sends it back from where it is.
 */
#include "scenes/insects/Insects_Hoppers.h"

#include "common/Helper.h"
#include "motion/Object_Jelly.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

namespace hayloft {
namespace {

constexpr float kRestAfterHop = 1;

}  // namespace

void Insects_Hopper::Init_Virtual() {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
}

void Insects_Hopper::Play_Virtual() {
    Move(Helper::GetSignRnd());
}

void Insects_Hopper::Move(int dir) {
    _dir = dir;
    EnterFrom(dir);
    Cross(dir);
}

void Insects_Hopper::onTouch_Down(const Touches&) {
    // Stays off through the hop and the rest, until OnMove_Start, so a second press cannot begin
    // another hop.
    SetTouchable(false);
    _pluginMove->Stop();
    _pluginJump->Jump({this, &Insects_Hopper::OnJump_Complete});
}

void Insects_Hopper::OnJump_Complete() {
    _dir = -_dir;
    _pluginMove->Stop();
    _jelly->Play();
    Cross(_dir, 0, kRestAfterHop);
}

}  // namespace hayloft
