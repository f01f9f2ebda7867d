#pragma once

#include <chrono>

#include "play/Player.h"

namespace hayloft {

// Plays the game at the pace of the clock on the wall, as a window does, so that what it sends to a sound device
// comes when it would.
class RealTimePlayer : public Player {
public:
    using Clock = std::chrono::steady_clock;

    explicit RealTimePlayer(PlayOptions options);

    // When the next frame starts, and with it reads what the fingers did.
    Clock::time_point NextFrame() const { return _nextFrame; }

protected:
    void Step() override;

private:
    Clock::time_point _nextFrame;
};

}  // namespace hayloft
