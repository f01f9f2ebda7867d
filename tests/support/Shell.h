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

// What `Shell` does when the leak checker breaks down at the end of the command.
enum class Rerun { AfterLeakCheckerBreakdown, Never };

// Runs `command` in a shell of its own; one that has not ended within `patience` is killed, with all it started,
// and fails the test. A command that the leak checker broke down at the end of runs once more, unless `rerun` is
// `Never`, for a command that something else drives and that cannot simply be run again.
Outcome Shell(const std::string& command, std::chrono::seconds patience = std::chrono::minutes(5),
              Rerun rerun = Rerun::AfterLeakCheckerBreakdown);

// Whether the leak checker at the end of a run of the address sanitizer's build broke down on its own. Its tracer,
// the thread that stops all others to look through their memory, can crash at exit with no finding at all (seen once,
// in a loaded CI run, and in none of 2,400 launches made to catch it). Such a run says nothing of the program, whose
// exit status it replaces.
bool IsLeakCheckerBreakdown(const Outcome& outcome);

// The command that starts the game silently, with settings of the running test's own.
std::string GameCommand();

// Runs xdotool's steps on the game's window, once there is one.
void Xdotool(const std::string& steps);

}  // namespace hayloft
