/*
 * Finds the game's content folder, opens its common archives and turns the location of a bundle
 * into an opened archive. Locations are matched by their text in OpenLocation, which throws for
 * what it does not know; OpenBundle turns that into an error line and none.
 */
#include "platform/content/Resources.h"

#include "platform/content/Archive.h"
#include "platform/core/Log.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;

fs::path FindContent() {
    const fs::path installed = ProgramFolder().parent_path() / "share/hayloft";
    const fs::path beside = ProgramFolder() / "content";
    // For a program in /usr/bin the choice is between /usr/bin/content and /usr/share/hayloft. The
    // first wins when it exists, and also when neither does.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

std::shared_ptr<Archive> OpenLocation(std::string_view location, const fs::path& folder) {
    constexpr std::string_view kFile = "file://";
    constexpr std::string_view kPackage = "jar:file://";
    constexpr std::string_view kAssets = "!assets/";

    if (location.starts_with(kFile)) {
        const fs::path file = fs::path(location.substr(kFile.size())).lexically_normal();
        const fs::path inside = file.lexically_relative(folder);
        // With the folder /g/content, /g/content/a/b.zip becomes "a/b.zip" and is opened, while
        // /g/c.zip becomes "../c.zip" and is not. The path is empty when the two cannot be
        // related, as with a relative one.
        if (!inside.empty() && *inside.begin() != "..") return Archive::Open(file);
    }
    if (const size_t split = location.find(kAssets);
        location.starts_with(kPackage) && split != std::string_view::npos) {
        const std::string_view package = location.substr(kPackage.size(), split - kPackage.size());
        return Archive::Open(package)->OpenInner(location.substr(split + 1));
    }
    throw DataError(fmt::format("{} is not a place in the game's content", location));
}

}  // namespace

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Resources::Resources() : Resources(FindContent()) {}

Resources::Resources(const fs::path& folder, const fs::path& fallback)
    : _folder(fs::absolute(folder).lexically_normal()) {
    // A later archive hides earlier ones, so the fallback goes first, and in each folder
    // resources.zip comes after sounds.zip.
    for (const fs::path& source : {fallback, _folder}) {
        for (const fs::path& file : {source / "sounds.zip", source / "resources.zip"}) {
            // Without the check for an empty source, a missing fallback would look for the files
            // in the working directory.
            if (!source.empty() && fs::exists(file)) Guarded([&] { _common->Add(Archive::Open(file)); });
        }
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The .txt wins when both exist.
    std::optional<std::string> text = Common().Read(std::string(path) + ".txt");
    return text ? text : Common().Read(std::string(path) + ".json");
}

std::shared_ptr<Bundle> Resources::OpenBundle(std::string_view location) {
    try {
        auto bundle = std::make_shared<Bundle>();
        bundle->Add(OpenLocation(location, Folder()));
        return bundle;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace hayloft
