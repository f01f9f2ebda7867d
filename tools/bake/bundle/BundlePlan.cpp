#include "bake/bundle/BundlePlan.h"

#include <algorithm>
#include <cctype>

#include "bake/bundle/SpriteName.h"
#include "bake/drawing/RigReader.h"
#include "bake/drawing/TrackReader.h"
#include "bake/util/Json.h"

namespace hayloft {

namespace fs = std::filesystem;

namespace {

// Whether the last step of a field's name has the word in it, in either case.
bool Says(const std::string& field, std::string_view word) {
    const auto isSameLetter = [](unsigned char left, unsigned char right) { return std::tolower(left) == right; };
    const std::string lastStep = field.substr(field.find_last_of("./") + 1);
    return !std::ranges::search(lastStep, word, isSameLetter).empty();
}

}  // namespace

void BundlePlan::AddFolder(const fs::path& folder, const std::string& prefix) {
    for (const fs::path& file : FilesUnder(folder)) {
        const std::string path = file.lexically_relative(folder);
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
    if (_files.emplace(path, source).second && path.ends_with(".json"))
        Scan(ReadJson(source), "", source.string() + ": ");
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

void BundlePlan::Scan(const nlohmann::json& value, const std::string& field, const std::string& place) {
    if (value.is_string()) Follow(value, field, place);
    if (!value.is_structured()) return;
    for (const auto& [key, item] : value.items()) Scan(item, value.is_object() ? key : field, place + "/" + key);
}

void BundlePlan::Follow(const std::string& text, const std::string& field, const std::string& place) {
    _texts.insert(text);
    if (const auto file = _sources.Find(text + ".json")) AddFile(text + ".json", *file);

    const SpriteName name = SpriteName::Parse(text);
    const auto drawing = _sources.Find(name.drawing + ".svg");
    if (!drawing || field == "base") return;
    _drawings.emplace(name.drawing, *drawing);

    // A whole drawing can be a sprite or a puppet, and each costs texture, so the field's name is asked first.
    const bool isWhole = name.part.empty() && name.style.empty();
    const bool wantsSkeleton = isWhole && Says(field, "skeleton");
    if (!wantsSkeleton) _sprites.emplace(text, place);
    if (wantsSkeleton || (isWhole && !Says(field, "sprite") && fs::exists(AnimationFile(*drawing)))) {
        _skeletons.emplace(name.drawing, place);
        _texts.insert(name.skin);
    }
}

float BundlePlan::Resolution(const std::string& drawing) const {
    float chosen = 1;
    // In sorted order, a longer match comes after the shorter ones.
    for (const auto& [start, resolution] : _resolutions) {
        if (drawing.starts_with(start)) chosen = resolution;
    }
    return chosen;
}

Hash BundlePlan::Fingerprint() const {
    Hash hash;
    for (const auto& [path, source] : _files) hash.Add(path).Add(ReadFile(source));
    for (const auto& [name, source] : _drawings) {
        hash.Add(name).Add(ReadFile(source)).Add(std::to_string(Resolution(name)));
        if (fs::exists(AnimationFile(source))) hash.Add(ReadFile(AnimationFile(source)));
    }
    for (const fs::path& motion : FilesUnder(Shared() / "motions"))
        hash.Add(motion.filename().string()).Add(ReadFile(motion));
    return hash.Add(ReadFile(Shared() / "common.svg"));
}

}  // namespace hayloft
