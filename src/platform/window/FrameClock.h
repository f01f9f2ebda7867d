#pragma once

#include <chrono>

namespace hayloft {

// Times the frames of a window, and paces them where showing a frame does not wait for the display.
class FrameClock {
public:
    // Sleeps if the frame is early. Gives the seconds since the tick before, and for the first about a display's
    // period.
    float Tick(int refreshRate);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last;  // None before the first tick.
};

}  // namespace hayloft
