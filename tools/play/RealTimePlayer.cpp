#include "play/RealTimePlayer.h"

#include <thread>

namespace hayloft {

RealTimePlayer::RealTimePlayer(PlayOptions options) : Player(std::move(options)), _nextFrame(Clock::now()) {}

// A frame that comes late is not made up for, as the window's clock does not either.
void RealTimePlayer::Step() {
    std::this_thread::sleep_until(_nextFrame);
    _nextFrame = std::max(_nextFrame, Clock::now()) +
                 std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(FrameTime()));
    Player::Step();
}

}  // namespace hayloft
