#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "bake/bundle/Sources.h"
#include "bake/util/Cache.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

// What goes into one bundle: the files of a folder, and whatever their texts name. Making a plan renders nothing.
class BundlePlan {
public:
    // Where a name was first met, by that name.
    using Mentions = std::map<std::string, std::string>;

    explicit BundlePlan(Sources sources) : _sources(std::move(sources)) {}

    // Takes the folder's files, and its settings from bake.json. In the bundle their paths begin with `prefix`.
    void AddFolder(const std::filesystem::path& folder, const std::string& prefix);
    // Makes a sprite of each drawing in the folder, for those that the game finds by path.
    void AddDrawings(const std::filesystem::path& folder);
    void AddFile(const std::string& path, const std::filesystem::path& source);

    const std::map<std::string, std::filesystem::path>& Files() const { return _files; }
    const std::map<std::string, std::filesystem::path>& Drawings() const { return _drawings; }
    const Mentions& Sprites() const { return _sprites; }
    const Mentions& Skeletons() const { return _skeletons; }
    std::filesystem::path Shared() const { return _sources.Shared(); }
    // Whether a template has this very text, or asks for a skeleton in this skin.
    bool NamesSkin(const std::string& skin) const { return _texts.contains(skin); }
    // The share of its usual resolution at which this bundle needs a drawing.
    float Resolution(const std::string& drawing) const;

    // Changes whenever the bundle would.
    Hash Fingerprint() const;

private:
    using Json = nlohmann::ordered_json;

    void ReadSettings(const std::filesystem::path& file);
    void ScanFile(const std::filesystem::path& file, const Json& arguments, const std::string& place);
    void ScanBase(const std::string& name, const Json& arguments, const std::string& place);
    void Scan(const Json& value, const std::string& field, const std::string& place);
    void Follow(const std::string& text, const std::string& field, const std::string& place);

    Sources _sources;
    std::map<std::string, std::filesystem::path> _files;
    std::map<std::string, std::filesystem::path> _drawings;
    std::map<std::filesystem::path, DataNode> _parsed;
    std::set<std::string> _scanned;
    std::set<std::string> _basesInHand;
    Mentions _sprites;
    Mentions _skeletons;
    std::set<std::string> _texts;
    std::map<std::string, float> _resolutions;  // By the start of a drawing's name.
};

}  // namespace hayloft
