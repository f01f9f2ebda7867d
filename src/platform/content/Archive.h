#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

// A zip file or a folder, open for reading. No path leads out of it.
class Archive : public std::enable_shared_from_this<Archive> {
public:
    // Both throw a DataError when there is nothing to open or it is damaged.
    static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
    // A zip file that lies inside this one.
    std::shared_ptr<Archive> OpenInner(std::string_view path) const;

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    bool Has(std::string_view path) const;
    // None when there is no such file; a DataError that says why when it is there and cannot be read.
    std::optional<std::string> Read(std::string_view path) const;
    // The names in a folder; "" is the top.
    std::vector<std::string> List(std::string_view folder) const;
    // Its file, for error lines; for one inside another, the outer file and the path in there.
    const std::string& Source() const { return _source; }

private:
    // With an outer archive, `source` is a path inside that.
    Archive(const std::string& source, std::shared_ptr<const Archive> outer);
    bool Mount() const;
    bool MountInner(const std::string& path) const;

    std::shared_ptr<const Archive> _outer;
    std::string _mountPoint;
    // What PhysFS knows it by, which no two open archives share.
    std::string _source;
};

}  // namespace hayloft
