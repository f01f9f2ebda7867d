/*
 * Looks a name up in a list of folders, where the first that has such a file wins.
 */
#include "bake/bundle/Sources.h"

#include "bake/util/BakeError.h"

namespace hayloft {

namespace fs = std::filesystem;

std::optional<fs::path> Sources::Find(const std::string& name) const {
    // Joining an absolute path to a folder would discard the folder. Two dots are refused even
    // inside a name.
    if (name.starts_with('/') || name.find("..") != std::string::npos) return std::nullopt;
    for (const fs::path& folder : _folders) {
        std::error_code notAName;  // Any text of a template is tried, however long.
        if (fs::is_regular_file(folder / name, notAName)) return folder / name;
    }
    return std::nullopt;
}

fs::path Sources::Shared() const {
    const std::optional<fs::path> common = Find("shared/common.svg");
    if (!common) throw BakeError("shared/common.svg is missing");
    return common->parent_path();
}

}  // namespace hayloft
