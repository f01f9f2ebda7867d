#pragma once

#include <chrono>
#include <stop_token>

namespace hayloft {

// What the desktop's sound server says when asked whether it could play the game's sound. SDL's own driver for it
// waits for an answer for ever and, in the version that Debian 12 ships, crashes on a server that has no output, so the
// game asks first, on a connection of its own that gives up in time.
class SoundServer {
public:
    enum class Answer {
        // It answered and has an output to play on.
        Ready,
        // It answered, with no output at all: a headless machine, or the moment between two outputs.
        NoOutput,
        // It took the connection and did not answer in time: a hung or overloaded server.
        Silent,
        // No server there: the sound goes to the system's devices directly.
        Absent,
    };

    // Gives up after `patience`, or soon after `stop` is asked for.
    static Answer Ask(std::chrono::milliseconds patience, const std::stop_token& stop = {});
};

}  // namespace hayloft
