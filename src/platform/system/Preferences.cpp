#include "platform/system/Preferences.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

namespace fs = std::filesystem;

Preferences::Preferences(const fs::path& folder) : _file(folder / "preferences.json") {
    std::ifstream file(_file);
    if (!file) return;
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const DataNode stored = DataNode::Parse(text.str());
        for (const auto& [key, value] : stored.Members()) _values[std::string(key)] = value.Double();
    } catch (const DataError& error) {
        _values.clear();
        SetAside(error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) {
    if (!HasKey(key)) return fallback;
    const double value = World::Get<Preferences>()._values[key];
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return HasKey(key) ? static_cast<float>(World::Get<Preferences>()._values[key]) : fallback;
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (std::isfinite(value)) World::Get<Preferences>()._values[key] = value;
}

void Preferences::Save() {
    Preferences& self = World::Get<Preferences>();
    if (self._file.empty()) return;
    try {
        self.Write();
    } catch (const std::system_error& error) {
        if (std::exchange(self._hasWarned, true)) return;
        Log::Warning("Settings cannot be saved in {}: {}", self._file.string(), error.code().message());
    }
}

void Preferences::SetAside(const std::string& reason) {
    std::error_code failure;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    fs::rename(_file, aside, failure);
    Log::Warning("{} is damaged, so the default settings apply: {}", _file.string(), reason);
    // What could not be set aside must not be overwritten.
    if (failure) _file.clear();
}

void Preferences::Write() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : _values) lines.push_back(fmt::format("  {:?}: {}", key, value));
    const std::string text = fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));

    fs::create_directories(_file.parent_path());
    const fs::path draft = _file.string() + ".new";
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(draft.c_str(), "w"), &std::fclose);
    const bool isWritten = file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
                           fsync(fileno(file.get())) == 0;
    if (!isWritten) throw std::system_error(errno, std::generic_category());
    fs::rename(draft, _file);
}

}  // namespace hayloft
