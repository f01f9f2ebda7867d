/*
 * Deals out names one at a time from a working copy of the list, and refills the copy when a pass
 * is used up and the loop type allows another. The pass counter is raised at each refill; it sets
 * the direction of a pingpong pass and tells the first pass from later ones.
 */
#include "common/Animator_Anim.h"

#include "common/Helper.h"
#include "platform/scene/Random.h"

namespace hayloft {

void Animator_Anim::Add(const Names& names) {
    _animsName.insert(_animsName.end(), names.begin(), names.end());
}

void Animator_Anim::Remove(const Names& names) {
    for (const std::string& name : names) {
        if (const auto found = std::ranges::find(_animsName, name); found != _animsName.end()) _animsName.erase(found);
    }
}

float Animator_Anim::GetSpeed() const {
    return _speedRange.x == _speedRange.y ? _speedRange.x : Random::Range(_speedRange);
}

float Animator_Anim::GetCycleOffset() {
    if (_cycleOffsetRange.x == _cycleOffsetRange.y) return _cycleOffsetRange.x;
    // The exchange leaves equal ends of 0, so later calls return above. A fixed offset is not
    // reset and comes back at every call.
    return Random::Range(std::exchange(_cycleOffsetRange, Vec2(0)));
}

void Animator_Anim::GenerateStack(STACK_TYPE type) {
    _stackAnimsName = _animsName;
    if (type == STACK_TYPE::revert) std::ranges::reverse(_stackAnimsName);
    if (type == STACK_TYPE::random) Helper::SortListRnd(_stackAnimsName);
    ++_genNumber;
}

std::string Animator_Anim::GetNext() {
    // The first call has to fill the stack even for LOOP_TYPE::none, where IsBetweenPasses is
    // false.
    if (_genNumber == 0 || IsBetweenPasses()) GenerateStack(NextStackType());
    if (_stackAnimsName.empty()) return "";
    _playAnimName = _stackAnimsName.front();
    _stackAnimsName.erase(_stackAnimsName.begin());
    return _playAnimName;
}

Animator_Anim::STACK_TYPE Animator_Anim::NextStackType() const {
    if (_loopType == LOOP_TYPE::random) return STACK_TYPE::random;
    // The counter still holds the passes already made: 0 gives forward, 1 revert, 2 forward. For
    // a, b, c that plays a b c c b a a b c, with the end names doubled.
    return _loopType == LOOP_TYPE::pingpong && _genNumber % 2 == 1 ? STACK_TYPE::revert : STACK_TYPE::forward;
}

}  // namespace hayloft
