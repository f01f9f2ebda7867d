#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hayloft {

// Runs a program, without a shell, and returns what it printed, which it also leaves in the file `log`.
// Throws when the program is missing or fails.
std::string RunTool(std::vector<std::string> command, const std::filesystem::path& log);

}  // namespace hayloft
