/*
 * Finds out what a bundle needs by following the texts in its JSON files. AddFile records a file
 * and scans it; Scan walks the values and hands each text to Follow, which records a drawing as a
 * sprite or skeleton, or goes back to AddFile with another JSON file. Bases are scanned on the
 * way, with their arguments filled in. Resolution and Fingerprint go by what has been gathered, so
 * they are for a finished plan.
 */
#include "bake/bundle/BundlePlan.h"

#include "bake/bundle/SpriteName.h"
#include "bake/drawing/RigReader.h"
#include "bake/drawing/TrackReader.h"
#include "bake/util/Json.h"
#include "platform/content/TemplateParams.h"

namespace hayloft {

namespace fs = std::filesystem;

namespace {

// A drawing can be a sprite or a puppet, and each costs texture, so the name of the field decides.
bool IsSkeletonField(const std::string& field) {
    return field.find("skeleton") != std::string::npos || field.find("Skeleton") != std::string::npos;
}

// A record that names a bundle's file speaks of what lies in that bundle, and none of it belongs in this one.
bool NamesBundle(const nlohmann::ordered_json& value) {
    return value.is_object() && std::ranges::any_of(value, [](const nlohmann::ordered_json& member) {
               return member.is_string() && member.get<std::string>().ends_with(".zip");
           });
}

}  // namespace

void BundlePlan::AddFolder(const fs::path& folder, const std::string& prefix) {
    for (const fs::path& file : FilesUnder(folder)) {
        const std::string path = file.lexically_relative(folder);
        // The path is relative to the folder, so a bake.json further down is not read as settings.
        if (path == "bake.json") {
            ReadSettings(file);
        } else if (!path.ends_with(".svg") && !path.ends_with(".anim.json")) {
            AddFile(prefix + path, file);
        }
    }
}

void BundlePlan::AddDrawings(const fs::path& folder) {
    for (const fs::path& file : FilesUnder(folder)) {
        if (file.extension() == ".svg") Follow(file.lexically_relative(folder).replace_extension(), "sprite", file);
    }
}

void BundlePlan::AddFile(const std::string& path, const fs::path& source) {
    // The first source of a path stays. Marking the path before the scan ends the recursion when
    // two files name each other.
    _files.emplace(path, source);
    if (path.ends_with(".json") && _scanned.insert(path).second)
        ScanFile(source, Json::object(), source.string() + ": ");
}

void BundlePlan::ReadSettings(const fs::path& file) {
    const nlohmann::json settings = ReadJson(file);
    Within(file.string(), [&] {
        CheckMembers(settings, {"resolution"});
        settings.at("resolution").get_to(_resolutions);
        for (const auto& [start, resolution] : _resolutions) {
            if (resolution <= 0) throw BakeError("the resolution of \"" + start + "\" must be above 0");
        }
    });
}

void BundlePlan::ScanFile(const fs::path& file, const Json& arguments, const std::string& place) {
    if (!_parsed.contains(file)) _parsed.emplace(file, DataNode(ReadJson<Json>(file)));
    // A map's elements stay where they are when others are added, so this reference holds while
    // nested scans parse more files.
    const DataNode& data = _parsed.at(file);
    std::set<std::string> declared;
    try {
        Scan((data.IsRecord() ? FillInParams(file, data, DataNode(arguments), declared) : data).Json(), "", place);
    } catch (const DataError&) {
        // Either it is only ever a base, or the check of the baked templates will say what is wrong, and where.
    }
}

void BundlePlan::ScanBase(const std::string& name, const Json& arguments, const std::string& place) {
    const auto file = _sources.Find(name + ".json");
    // A base still being scanned is not entered again, which ends a circle of bases. It leaves the
    // set afterwards, because its next user may bring other arguments: "panel" with the icon
    // "star" and then with "moon" must yield both.
    if (!file || !_basesInHand.insert(name).second) return;
    _files.emplace(name + ".json", *file);
    ScanFile(*file, arguments, place + " (" + name + ")");
    _basesInHand.erase(name);
}

void BundlePlan::Scan(const Json& value, const std::string& field, const std::string& place) {
    if (value.is_string()) Follow(value, field, place);
    if (!value.is_structured() || NamesBundle(value)) return;
    for (const auto& [key, item] : value.items()) {
        if (key == "base") {
            // A lone string iterates as a single item, so a base may be one name or a list.
            for (const Json& base : item) {
                if (base.is_string()) ScanBase(base, value.value("with", Json::object()), place);
            }
        } else if (key != "with") {
            // Items of a list keep the list's field name, so both names in "skeletons": ["cat",
            // "dog"] count as skeletons. The arguments in "with" are left to the base, whose own
            // field names decide what they are.
            Scan(item, value.is_object() ? key : field, place + "/" + key);
        }
    }
}

void BundlePlan::Follow(const std::string& text, const std::string& field, const std::string& place) {
    // Kept even if it names no file, since NamesSkin looks here for bare skin names.
    _texts.insert(text);
    const SpriteName name = SpriteName::Parse(text);
    const auto drawing = _sources.Find(name.drawing + ".svg");
    if (!drawing) {
        if (const auto file = _sources.Find(text + ".json")) AddFile(text + ".json", *file);
        return;
    }
    _drawings.emplace(name.drawing, *drawing);
    if (IsSkeletonField(field)) {
        _skeletons.emplace(name.drawing, place);
        _texts.insert(name.skin);
    } else {
        _sprites.emplace(text, place);
    }
}

float BundlePlan::Resolution(const std::string& drawing) const {
    float chosen = 1;
    // In sorted order, a longer match comes after the shorter ones.
    for (const auto& [start, resolution] : _resolutions) {
        // With "" at 0.5 and "barn/" at 0.25, "barn/hen" gets 0.25 and "cat" gets 0.5.
        if (drawing.starts_with(start)) chosen = resolution;
    }
    return chosen;
}

Hash BundlePlan::Fingerprint() const {
    Hash hash;
    for (const auto& [path, source] : _files) hash.Add(path).Add(ReadFile(source));
    for (const auto& [name, source] : _drawings) {
        // This is the resolution that results, not the settings file, so a setting that matches
        // none of these drawings leaves the hash alone.
        hash.Add(name).Add(ReadFile(source)).Add(std::to_string(Resolution(name)));
        if (fs::exists(AnimationFile(source))) hash.Add(ReadFile(AnimationFile(source)));
    }
    for (const fs::path& motion : FilesUnder(Shared() / "motions"))
        hash.Add(motion.filename().string()).Add(ReadFile(motion));
    return hash.Add(ReadFile(Shared() / "common.svg"));
}

}  // namespace hayloft
