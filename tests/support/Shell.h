#pragma once

#include <chrono>
#include <string>

namespace hayloft {

// How a command ended, and what it wrote to its output and its error stream.
struct Outcome {
    // -1 when a signal ended it.
    int status;
    std::string output;
};

// Runs `command` in a shell of its own; one that has not ended within `patience` is killed, with all it started,
// and fails the test.
Outcome Shell(const std::string& command, std::chrono::seconds patience = std::chrono::minutes(5));

// The command that starts the game, with settings of the running test's own, and its sound as `sound` sets it in the
// words before the program: silent unless a test says otherwise.
std::string GameCommand(const std::string& sound = "SDL_AUDIODRIVER=dummy");

// Runs xdotool's steps on the game's window, once there is one.
void Xdotool(const std::string& steps);

}  // namespace hayloft
