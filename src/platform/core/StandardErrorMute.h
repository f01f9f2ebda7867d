#pragma once

#include <string_view>

namespace hayloft {

// Discards standard error while it exists: for drivers that fail at great length, where the game says it in one line.
// Mutes may overlap, on any threads; standard error comes back when the last one ends.
class StandardErrorMute {
public:
    StandardErrorMute();
    StandardErrorMute(const StandardErrorMute&) = delete;
    StandardErrorMute& operator=(const StandardErrorMute&) = delete;
    ~StandardErrorMute();

    // Writes to standard error as it was before any mute, so that the game's own lines always get through.
    static void Write(std::string_view text);
};

}  // namespace hayloft
