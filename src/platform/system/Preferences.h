#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/World.h"

namespace hayloft {

// Numbers by key, kept between runs in one file.
class Preferences : public Service {
public:
    // Keeps nothing beyond this run.
    Preferences() = default;
    // A damaged file in the folder is set aside, and the defaults apply. One that cannot be read is left as it is, and
    // nothing is saved over it. Where the file is a link, all of this concerns the file at its end.
    explicit Preferences(const std::filesystem::path& folder);

    static bool HasKey(const std::string& key) { return World::Get<Preferences>()._values.contains(key); }
    // The number as it was stored, for a reader that judges it.
    static std::optional<double> Find(const std::string& key);
    static int GetInt(const std::string& key, int fallback);
    static void SetInt(const std::string& key, int value) { World::Get<Preferences>()._values[key] = value; }
    static float GetFloat(const std::string& key, float fallback);
    // Infinity and NaN, which the file cannot hold, are ignored.
    static void SetFloat(const std::string& key, float value);
    // Whatever happens meanwhile, the file afterwards holds all the old values or all the new ones. One that the user
    // has made read-only keeps the old. A link stays a link, and the file it leads to is replaced, in its own folder.
    static void Save();

private:
    void Load(const std::string& text);
    void SetAside(const std::filesystem::path& file, const std::string& reason);
    // Why nothing was written, or the empty text. `file` becomes the file that was written, or would have been.
    std::string Write(std::filesystem::path& file) const;

    std::filesystem::path _file;
    std::map<std::string, double> _values;  // A double holds every int and every float exactly.
    // Nothing is saved in this run, as the file must be left as it is; that has been said.
    bool _isLeftAsItIs = false;
    bool _hasWarned = false;
};

}  // namespace hayloft
