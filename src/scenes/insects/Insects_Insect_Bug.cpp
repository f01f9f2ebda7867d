/*
 * Fetches the skins plugin once, and at each play draws a side, sets the skin and sends the beetle
 * straight across, with no stop on the way.
 */
#include "scenes/insects/Insects_Insect_Bug.h"

#include "common/Helper.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonSkins.h"

namespace hayloft {
namespace {

constexpr int kAnySkin = -1;

}  // namespace

void Insects_Insect_Bug::Init_Virtual() {
    _pluginSkeletonSkins = GetPlugin<Puzzle_ObjectPlugin_SkeletonSkins>();
}

void Insects_Insect_Bug::Play_Virtual() {
    Move(Helper::GetSignRnd());
}

void Insects_Insect_Bug::Move(int dir) {
    _pluginSkeletonSkins->Set(kAnySkin);
    EnterFrom(dir);
    Cross(dir);
}

}  // namespace hayloft
