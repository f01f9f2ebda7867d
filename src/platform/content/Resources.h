#pragma once

#include <filesystem>

#include "platform/content/Bundle.h"
#include "platform/reflect/DataNode.h"
#include "platform/scene/World.h"

namespace hayloft {

// The baked content: where it lies, and the files that every screen can reach by path.
class Resources : public Service {
public:
    // The content that belongs to the running program: beside it, or where it was installed.
    Resources();
    // Screens from `folder`. What is found by path comes from there too, or else from the content in `fallback`.
    explicit Resources(const std::filesystem::path& folder, const std::filesystem::path& fallback = {});

    static const std::filesystem::path& Folder() { return World::Get<Resources>()._folder; }
    // resources.zip and sounds.zip.
    static Bundle& Common() { return *World::Get<Resources>()._common; }

    // A text by its path without the ending, which is .txt or .json.
    static std::optional<std::string> LoadText(std::string_view path);

    // None when there is no such asset or it is damaged; what that means is the caller's to say.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        try {
            return Common().Load<T>(path);
        } catch (const DataError&) {
            return nullptr;
        }
    }

    // Opens a bundle of the content at "file://FILE" or, inside a package, at "jar:file://PACKAGE!assets/FILE".
    // When it cannot: one error line, and none.
    static std::shared_ptr<Bundle> OpenBundle(std::string_view location);

private:
    std::filesystem::path _folder;
    std::shared_ptr<Bundle> _common = std::make_shared<Bundle>();
};

// Where the running program lies.
std::filesystem::path ProgramFolder();

}  // namespace hayloft
