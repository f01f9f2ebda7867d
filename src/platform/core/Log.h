#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

// The diagnostic log, on standard error. Any thread may write to it.
class Log {
public:
    enum class Level { Debug, Warning, Error };

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view line);
};

// Keeps what is logged while it exists, so that a driver or a test can judge a run.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    // Gives the lines of that level since it was last asked.
    std::vector<std::string> Take(Log::Level level);

private:
    friend class Log;

    std::vector<std::string> _lines[3];
};

}  // namespace hayloft
