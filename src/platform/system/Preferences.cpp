#include "platform/system/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;

// The game writes a few dozen bytes. Anything much larger is damage, and must not fill the memory.
constexpr std::size_t kLargestFile = 1 << 20;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor that it holds.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

// None when nothing is there. A file over the cap is a DataError.
std::optional<std::string> ReadSettings(const fs::path& path) {
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t count = read(file->Descriptor(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw UnreadableFile(Reason(errno));
        bytes.append(chunk, static_cast<std::size_t>(count));
        if (bytes.size() > kLargestFile) throw DataError(fmt::format("it is larger than {} bytes", kLargestFile));
    }
}

// Removes the unfinished copy.
[[noreturn]] void Abandon(const std::string& draft, int error) {
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

// Writes the text in a new file of its own beside `file`, and puts it in the place of `file` at once.
void Replace(const fs::path& file, const std::string& text) {
    // A name that nobody could have chosen before, created here and now, so that no link planted in the folder is
    // followed or written through.
    std::string draft = file.string() + ".XXXXXX";
    const Descriptor written(mkostemp(draft.data(), O_CLOEXEC));
    if (written.number < 0) throw std::system_error(errno, std::generic_category());
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = write(written.number, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Abandon(draft, errno);
        done += static_cast<std::size_t>(count);
    }
    if (fsync(written.number) != 0) Abandon(draft, errno);
    if (rename(draft.c_str(), file.c_str()) != 0) Abandon(draft, errno);
}

// Removes the drafts beside `file` that a save cut short (the game killed, the machine off) left behind. A draft is
// a regular file named as `Replace` names them; a minute is far longer than any save takes, so another copy of the
// game that is saving now keeps its own.
void RemoveStrayDrafts(const fs::path& file) {
    constexpr std::size_t kUniqueLetters = 6;
    constexpr auto kAge = std::chrono::minutes(1);
    const std::string prefix = file.filename().string() + ".";
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), failure)) {
        const std::string name = entry.path().filename().string();
        const bool isDraft = name.size() == prefix.size() + kUniqueLetters && name.starts_with(prefix) &&
                             std::all_of(name.begin() + prefix.size(), name.end(),
                                         [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
        if (!isDraft || !entry.is_regular_file(failure) || entry.is_symlink(failure)) continue;
        const auto written = fs::last_write_time(entry.path(), failure);
        if (!failure && fs::file_time_type::clock::now() - written > kAge) fs::remove(entry.path(), failure);
    }
}

}  // namespace

Preferences::Preferences(const fs::path& folder) : _file(folder / "preferences.json") {
    RemoveStrayDrafts(_file);
    try {
        if (const std::optional<std::string> text = ReadSettings(_file)) Load(*text);
    } catch (const UnreadableFile& error) {
        // Whatever it holds may yet be read once the machine is mended, so it is never written over.
        Log::Warning("{} cannot be read, so the default settings apply and nothing is saved over it: {}",
                     _file.string(), error.what());
        _unkept = error.what();
        _hasWarned = true;
    } catch (const DataError& error) {
        SetAside(error.what());
    }
}

void Preferences::Load(const std::string& text) {
    const DataNode stored = DataNode::Parse(text);
    for (const auto& [key, value] : stored.Members()) {
        if (!value.IsNumber()) throw DataError(fmt::format("\"{}\" is not a number", key));
        _values[std::string(key)] = value.Json().get<double>();
    }
}

std::optional<double> Preferences::Find(const std::string& key) {
    const auto& values = World::Get<Preferences>()._values;
    const auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const std::optional<double> value = Find(key);
    return value && std::abs(*value) <= std::numeric_limits<int>::max() ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const std::optional<double> value = Find(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (std::isfinite(value)) World::Get<Preferences>()._values[key] = value;
}

void Preferences::Save() {
    Preferences& self = World::Get<Preferences>();
    if (self._file.empty()) return;
    std::string failure = self._unkept;
    if (failure.empty()) {
        try {
            self.Write();
            return;
        } catch (const std::system_error& error) {
            failure = error.code().message();
        }
    }
    if (!std::exchange(self._hasWarned, true)) {
        Log::Warning("Settings cannot be kept in {}: {}", self._file.string(), failure);
    }
}

void Preferences::SetAside(const std::string& reason) {
    _values.clear();
    std::error_code failure;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    fs::rename(_file, aside, failure);
    Log::Warning("{} is damaged, so the default settings apply: {}", _file.string(), reason);
    // What could not be set aside must not be overwritten.
    if (failure) _unkept = fmt::format("the damaged file cannot be set aside: {}", failure.message());
}

void Preferences::Write() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : _values) lines.push_back(fmt::format("  {:?}: {}", key, value));
    fs::create_directories(_file.parent_path());
    Replace(_file, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

}  // namespace hayloft
