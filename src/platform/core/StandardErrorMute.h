#pragma once

namespace hayloft {

// Discards standard error while it exists: for drivers that fail at great length, where the game says it in one line.
class StandardErrorMute {
public:
    StandardErrorMute();
    StandardErrorMute(const StandardErrorMute&) = delete;
    StandardErrorMute& operator=(const StandardErrorMute&) = delete;
    ~StandardErrorMute();

private:
    int _original;
};

}  // namespace hayloft
