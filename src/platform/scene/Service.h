#pragma once

#include <exception>

#include "platform/core/Ref.h"

namespace hayloft {

// The steps of a frame, in their order. Drawing follows, and is the driver's business.
enum class FramePhase { Input, FirstFrame, Physics, Frame, Tweens, Animation, Routines, Destruction, Audio };

// A part of the engine that exists once in a world, and outlives all of its objects.
class Service : public Tracked {
public:
    virtual void Step(FramePhase) {}
};

void LogFailure(const std::exception& failure);

// Runs a piece of game code from the frame loop. What it throws costs one error line and not the child's game.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace hayloft
