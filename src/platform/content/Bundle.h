#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace hayloft {

class Archive;

// Loaded content that never changes and lives as long as something uses it. T has
// `static Asset<T> Load(Bundle& bundle, const std::string& name)`, which throws a DataError when it cannot.
template <class T>
using Asset = std::shared_ptr<const T>;

// Files by path and assets by name, from one or more archives. Assets outlive the bundle that they came from.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // An asset that was made apart from the bundle, and the name it is asked for by.
    struct Made {
        std::type_index type;
        std::string name;
        std::shared_ptr<const void> asset;
    };

    // An archive added later hides the files of earlier ones.
    void Add(std::shared_ptr<Archive> archive);

    bool Has(std::string_view path) const;
    // None when no archive has the file; a DataError when the one that has it cannot give it.
    std::optional<std::string> Read(std::string_view path) const;
    // Throws a DataError where Read gives none.
    std::string Require(std::string_view path) const;
    // The sorted names in a folder.
    std::vector<std::string> List(std::string_view folder) const;
    // For error lines: the file of the archive that a path is read from, or the empty text when none has it.
    std::string SourceOf(std::string_view path) const;

    // Everyone who asks for a name shares one asset. Throws a DataError.
    template <class T>
    Asset<T> Load(const std::string& name) {
        if (_making.valid()) TakeMade(typeid(T));
        std::weak_ptr<const void>& known = _assets[{typeid(T), name}];
        Asset<T> asset = std::static_pointer_cast<const T>(known.lock());
        if (!asset) known = asset = T::Load(*this, name);
        return asset;
    }

    // As Load, and the bundle itself holds on to the asset: for an index that other assets are looked up in.
    template <class T>
    Asset<T> LoadAndKeep(const std::string& name) {
        Asset<T> asset = Load<T>(name);
        _kept[asset.get()] = asset;
        return asset;
    }

    // Holds on to the assets of `type` that a worker makes, which may read this bundle's files meanwhile. They are
    // handed out once it is done; asking for an asset of that type before then waits for it.
    void KeepWhenMade(std::type_index type, std::future<std::vector<Made>> making);

private:
    void TakeMade(std::type_index asked);

    std::vector<std::shared_ptr<Archive>> _archives;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> _assets;
    std::map<const void*, std::shared_ptr<const void>> _kept;
    std::type_index _madeType = typeid(void);
    // Last, so that the bundle waits for its worker before anything goes.
    std::future<std::vector<Made>> _making;
};

}  // namespace hayloft
