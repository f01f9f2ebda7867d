#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

std::string ReadFile(const std::filesystem::path& file);

// Makes the folders that it needs, and never leaves half a file behind.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Every file under a folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

}  // namespace hayloft
