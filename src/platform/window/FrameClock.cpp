#include "platform/window/FrameClock.h"

#include <thread>
#include <utility>

namespace hayloft {
namespace {

// Of the display's period. A little short of it, so that where the display does set the pace, it alone does.
constexpr float kShortestFrame = 0.95f;

}  // namespace

float FrameClock::Tick(int refreshRate) {
    using Seconds = std::chrono::duration<float>;
    const Seconds shortest(kShortestFrame / static_cast<float>(refreshRate));
    // The first frame is not kept waiting: until it is up, the window shows nothing of the game.
    if (_last == Clock::time_point()) {
        _last = Clock::now();
        return shortest.count();
    }
    std::this_thread::sleep_for(shortest - (Clock::now() - _last));
    const Clock::time_point before = std::exchange(_last, Clock::now());
    return Seconds(_last - before).count();
}

}  // namespace hayloft
