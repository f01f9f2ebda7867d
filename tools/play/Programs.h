#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hayloft {

// The programs that a test runs beside it to play a desktop's sound server, and the client tools that speak to one.

// Starts a program with its output in a file and what it says in that file's ".log", with these variables added to
// the environment, and these listening sockets handed to it as a desktop's service manager hands them; it ends with
// this process at the latest.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                   const std::vector<std::pair<std::string, std::string>>& environment = {},
                   const std::vector<int>& sockets = {});
// Ends it, if it is running, even when stopped, and waits for it.
void EndProgram(pid_t& program);

// A socket that takes connections at this path, which wait in its queue until someone accepts them.
int Listen(const std::filesystem::path& socket);

// What `pactl` answers to a command, for the server that PULSE_SERVER names; throws when it fails.
std::string Pactl(const std::string& command);
// Returns once the server that PULSE_SERVER names answers.
void WaitUntilTheServerAnswers();
// Records an output at its monitor into `file`, as the game plays it: floats at the mix's rate.
pid_t StartRecorder(const std::string& output, const std::filesystem::path& file);
// Returns once a recorder that has just started hears the output play, which is when it plays in step with the clock.
void WaitUntilItPlays(const std::filesystem::path& file);
// Whether it does within that time.
bool PlaysWithin(const std::filesystem::path& file, std::chrono::seconds patience);

// A variable of this process's environment, which the game in it reads, set or unset while this lives.
class EnvironmentChange {
public:
    EnvironmentChange(std::string name, const std::optional<std::string>& value);
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;
    ~EnvironmentChange();

private:
    std::string _name;
    std::optional<std::string> _before;
};

}  // namespace hayloft
