#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/Application.h"

namespace hayloft {

// The user's language, and the system's own way to open a link.
Application::Device DesktopDevice();

// The game's folder among the user's own data, made if need be. None, after a warning, when there cannot be one.
std::optional<std::filesystem::path> PreferenceFolder();

}  // namespace hayloft
