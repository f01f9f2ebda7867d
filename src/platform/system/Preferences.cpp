#include "platform/system/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;

// The game writes a few dozen bytes. Anything much larger is damage, and must not fill the memory.
constexpr std::size_t kLargestFile = 1 << 20;
// That many letters and digits end the name of a draft, chosen to be unique when it is made.
constexpr std::size_t kUniqueLetters = 6;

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

// The file's text: a line a key, or all on one line where the lines would make it larger than the reader takes. None
// when even that is too large.
std::optional<std::string> TextOf(const std::map<std::string, double>& values) {
    for (const bool isCompact : {false, true}) {
        std::vector<std::string> members;
        members.reserve(values.size());
        for (const auto& [key, value] : values) {
            // A key in JSON's own escapes, which a C++ escape is not.
            members.push_back(fmt::format("{}{}:{}{}", isCompact ? "" : "  ", nlohmann::json(key).dump(),
                                          isCompact ? "" : " ", value));
        }
        const std::string_view lineEnd = isCompact ? "" : "\n";
        std::string text = fmt::format("{{{0}{1}{0}}}{0}", lineEnd, fmt::join(members, fmt::format(",{}", lineEnd)));
        if (text.size() <= kLargestFile) return text;
    }
    return std::nullopt;
}

// The name of a draft of `file`, before its unique letters. Nobody would give a file of their own such a name, so the
// drafts that are left behind can be told apart from everyone else's files. The dot hides them from a plain listing.
std::string DraftPrefix(const fs::path& file) {
    return fmt::format(".{}.unfinished-", file.filename().string());
}

// The file that `file` stands for: itself, or, where it is a link or a chain of links, the file at its end, which may
// not be there yet. Saving replaces that one, so that the links stay as they were made (as a dotfile manager makes
// them).
fs::path Followed(fs::path file) {
    // As many as the system follows in one path.
    constexpr int kLongestChain = 40;
    for (int links = 0; links <= kLongestChain; ++links) {
        struct stat status {};
        const bool isThere = lstat(file.c_str(), &status) == 0;
        if (!isThere && errno != ENOENT && errno != ENOTDIR) throw std::system_error(errno, std::generic_category());
        if (!isThere || !S_ISLNK(status.st_mode)) {
            // Named as plainly as can be, for the lines that name it.
            return links == 0 ? file : fs::weakly_canonical(file.parent_path()) / file.filename();
        }
        file = file.parent_path() / fs::read_symlink(file);
    }
    throw std::system_error(ELOOP, std::generic_category());
}

// Gives `file` the name `aside`, and never where that name is taken (EEXIST), so that nothing set aside before is
// written over. 0, or why not.
int MoveAside(const fs::path& file, const std::string& aside) {
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // A file system that cannot rename without replacing. A new link fails where the name is taken too, but it is
    // refused for another user's file where hard links are protected, which a rename is not.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(file.c_str(), aside.c_str()) != 0) return errno;
    if (unlink(file.c_str()) != 0) {
        const int failure = errno;
        unlink(aside.c_str());
        return failure;
    }
    return 0;
}

// Removes the unfinished copy.
[[noreturn]] void Abandon(const std::string& draft, int error) {
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

// Writes the text in a new file of its own beside `file`, with the permissions `mode`, and puts it in the place of
// `file` at once. It is on the disk when this returns, and so is its name.
void Replace(const fs::path& file, const std::string& text, mode_t mode) {
    // A name that nobody could have chosen before, created here and now, so that no link planted in the folder is
    // followed or written through.
    const fs::path folder = file.parent_path();
    std::string draft = (folder / (DraftPrefix(file) + std::string(kUniqueLetters, 'X'))).string();
    const Descriptor written(mkostemp(draft.data(), O_CLOEXEC));
    if (written.number < 0) throw std::system_error(errno, std::generic_category());
    if (fchmod(written.number, mode) != 0) Abandon(draft, errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = write(written.number, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Abandon(draft, errno);
        done += static_cast<std::size_t>(count);
    }
    if (fsync(written.number) != 0) Abandon(draft, errno);
    if (rename(draft.c_str(), file.c_str()) != 0) Abandon(draft, errno);
    // Until the folder is on the disk, a power cut may leave the old file under the name, or none. A folder that may be
    // written but not listed (mode 0300) cannot be opened to be synced, so the whole file system is synced instead.
    const Descriptor names(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int synced = names.number >= 0 ? fsync(names.number) : syncfs(written.number);
    // A folder that cannot be synced at all (EINVAL) has nothing more to wait for.
    if (synced != 0 && errno != EINVAL) throw std::system_error(errno, std::generic_category());
}

// Removes the drafts beside `file` that a save cut short (the game killed, the machine off) left behind: regular
// files named as `Replace` names them, and no other. A minute is far longer than any save takes, so another copy of
// the game that is saving now keeps its own. A folder that cannot be listed keeps them.
void RemoveStrayDrafts(const fs::path& file) {
    constexpr auto kAge = std::chrono::minutes(1);
    const std::string prefix = DraftPrefix(file);
    std::error_code failure;
    for (fs::directory_iterator entry(file.parent_path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        const bool isDraft = name.size() == prefix.size() + kUniqueLetters && name.starts_with(prefix) &&
                             std::all_of(name.begin() + prefix.size(), name.end(),
                                         [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
        std::error_code unknown;
        if (!isDraft || !fs::is_regular_file(entry->symlink_status(unknown)) || unknown) continue;
        const auto written = fs::last_write_time(entry->path(), unknown);
        if (!unknown && fs::file_time_type::clock::now() - written > kAge) fs::remove(entry->path(), unknown);
    }
}

}  // namespace

Preferences::Preferences(const fs::path& folder) : _file(folder / "preferences.json") {
    RemoveStrayDrafts(_file);
    // Where the settings file is a link, the file at its end is the one that is read and set aside.
    fs::path file = _file;
    try {
        file = Followed(_file);
    } catch (const std::system_error&) {
        // Reading through the link says why it cannot be followed.
    }
    if (file != _file) RemoveStrayDrafts(file);
    try {
        if (const std::optional<std::string> text = ReadSettings(file)) Load(*text);
    } catch (const UnreadableFile& error) {
        // Whatever it holds may yet be read once the machine is mended, so it is never written over.
        Log::Warning("{} cannot be read, so the default settings apply and nothing is saved over it: {}", file.string(),
                     error.what());
        _isLeftAsItIs = true;
    } catch (const DataError& error) {
        SetAside(file, error.what());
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
    if (self._file.empty() || self._isLeftAsItIs) return;
    fs::path file = self._file;
    const std::string failure = self.Write(file);
    if (!failure.empty() && !std::exchange(self._hasWarned, true)) {
        Log::Warning("Settings cannot be kept in {}: {}", file.string(), failure);
    }
}

void Preferences::SetAside(const fs::path& file, const std::string& reason) {
    _values.clear();
    Log::Warning("{} is damaged, so the default settings apply: {}", file.string(), reason);
    int failure = EEXIST;
    for (int number = 1; failure == EEXIST; ++number) {
        failure = MoveAside(file, fmt::format("{}.damaged-{}", file.string(), number));
    }
    if (failure == 0) return;
    // What could not be set aside must not be overwritten.
    Log::Warning("Settings cannot be kept in {}: the damaged file cannot be set aside: {}", file.string(),
                 Reason(failure));
    _isLeftAsItIs = true;
}

std::string Preferences::Write(fs::path& file) const {
    const std::optional<std::string> text = TextOf(_values);
    if (!text) return fmt::format("they would take more than {} bytes", kLargestFile);
    try {
        // The game's own folder, and none that a link leads into: that may be a drive that is not there now.
        fs::create_directories(_file.parent_path());
        file = Followed(_file);
        // A new file is the user's own; one that is there keeps its permissions, and stays unwritten when the user
        // has made it read-only.
        mode_t mode = S_IRUSR | S_IWUSR;
        struct stat status {};
        if (stat(file.c_str(), &status) == 0) {
            if ((status.st_mode & S_IWUSR) == 0) return "it is read-only";
            mode = status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
        } else if (errno != ENOENT) {
            return Reason(errno);
        }
        Replace(file, *text, mode);
    } catch (const std::system_error& error) {
        return error.code().message();
    }
    return {};
}

}  // namespace hayloft
