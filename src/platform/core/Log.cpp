/*
 * Passes each line to one shared spdlog logger and then to every LogRecorder alive at that moment.
 * Recorders list themselves on construction and leave on destruction; recordersLock guards both
 * that list and the lines they hold.
 */
#include "platform/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

#include "platform/core/StandardErrorMute.h"

namespace hayloft {
namespace {

// Standard error, even while a driver's chatter is muted.
class StandardErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        StandardErrorMute::Write({line.data(), line.size()});
    }
    // Nothing to do, since sink_it_ writes each line out at once.
    void flush_() override {}
};

std::mutex recordersLock;
std::vector<LogRecorder*> recorders;

spdlog::logger& Logger() {
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto made = std::make_shared<spdlog::logger>("hayloft", std::make_shared<StandardErrorSink>());
        made->set_pattern("hayloft: %l: %v");
        spdlog::register_logger(made);
        // Has to follow register_logger, because the levels are applied to loggers that are
        // already registered.
        spdlog::cfg::load_env_levels();  // SPDLOG_LEVEL=debug shows the debug lines.
        return made;
    }();
    return *logger;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // In the order of Log::Level, whose value is the index here and in a recorder's _lines.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], line);
    const std::scoped_lock lock(recordersLock);
    // Recorders get the line even when the logger's level keeps it from being shown.
    for (LogRecorder* recorder : recorders) recorder->_lines[static_cast<int>(level)].emplace_back(line);
}

LogRecorder::LogRecorder() {
    const std::scoped_lock lock(recordersLock);
    recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
    const std::scoped_lock lock(recordersLock);
    std::erase(recorders, this);
}

std::vector<std::string> LogRecorder::Take(Log::Level level) {
    const std::scoped_lock lock(recordersLock);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

}  // namespace hayloft
