#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hayloft {

// The folders in which the names of one bundle are looked up, in order.
class Sources {
public:
    explicit Sources(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    // None for a name that would lead out of the folders.
    std::optional<std::filesystem::path> Find(const std::string& name) const;
    // The folder with the palette and the motions that all drawings share.
    std::filesystem::path Shared() const;

private:
    std::vector<std::filesystem::path> _folders;
};

}  // namespace hayloft
