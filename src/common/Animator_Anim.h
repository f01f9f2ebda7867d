#pragma once

#include <cstdint>

#include "common/Animator_Player.h"

namespace hayloft {

// One step list of an Animator_Player: names to play in order, and how they repeat.
class Animator_Anim {
public:
    enum class STACK_TYPE { forward, revert, random };
    using LOOP_TYPE = Animator_Player::LOOP_TYPE;
    using Names = Animator_Player::Names;

    explicit Animator_Anim(Names names) : _animsName(std::move(names)) {}
    Animator_Anim(LOOP_TYPE loopType, Names names) : _animsName(std::move(names)), _loopType(loopType) {}
    Animator_Anim(float startPlayDelay, Names names) : _animsName(std::move(names)), _startPlayDelay(startPlayDelay) {}

    void Add(const Names& names);
    // Removes the first occurrence of each.
    void Remove(const Names& names);

    void SetSpeed(float speed) { _speedRange = Vec2(speed); }
    void SetSpeedRange(Vec2 range) { _speedRange = range; }
    void SetCycleOffsetRange(float from, float to) { _cycleOffsetRange = {from, to}; }
    void SetCycleOffsetRange(Vec2 range) { _cycleOffsetRange = range; }

    float GetSpeed() const;
    // A random offset is given once, and 0 from then on.
    float GetCycleOffset();
    // Holds for the first pass only.
    float GetStartPlayDelay() const { return _genNumber <= 1 ? _startPlayDelay : 0; }

    void GenerateStack(STACK_TYPE type);
    // The empty text when the list is done.
    std::string GetNext();
    // One pass is used up and another will follow.
    bool IsBetweenPasses() const { return _stackAnimsName.empty() && _loopType != LOOP_TYPE::none; }
    const std::string& PlayAnimName() const { return _playAnimName; }

private:
    STACK_TYPE NextStackType() const;

    Names _animsName;
    float _startPlayDelay = 0;
    Vec2 _cycleOffsetRange{0};
    Vec2 _speedRange{1};
    LOOP_TYPE _loopType = LOOP_TYPE::none;
    Names _stackAnimsName;
    std::int64_t _genNumber = 0;
    std::string _playAnimName;
};

}  // namespace hayloft
