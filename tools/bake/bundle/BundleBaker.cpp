/*
 * Bakes one zip for the resources and one for each screen. For each name BakeBundles has a
 * BundlePlan gather what the bundle needs, and gives the plan's fingerprint to the cache along
 * with a call to Bake. Bake adds the plain files, then the rigs, whose pictures join the wanted
 * sprites, and only then cuts the sprites and hands them to WriteAtlas.
 */
#include "bake/bundle/BundleBaker.h"

#include <syncstream>

#include "bake/bundle/AtlasWriter.h"
#include "bake/bundle/BundlePlan.h"
#include "bake/drawing/RigReader.h"
#include "bake/util/BakeError.h"
#include "bake/util/Files.h"
#include "bake/util/Parallel.h"
#include "platform/skeleton/RigFile.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using Cutters = std::map<std::string, SpriteCutter>;

// Four bytes a pixel, and a third more for the mipmaps.
constexpr size_t kPixelsPerMegabyte = 1'000'000 / 4 * 3 / 4;

// Adds the rig of a puppet to the bundle, and its pictures to the sprites that are wanted.
void AddSkeleton(const std::string& name, const Drawing& drawing, const BundlePlan& plan, ZipWriter& bundle,
                 BundlePlan::Mentions& wanted) {
    Rig rig = ReadRig(drawing, plan.Shared());
    // Each skin that stays asks for every picture of every bone again, so only the first skin and
    // those that a text names are kept. The others go before Encode, so that the rig lists no skin
    // whose sprites were never cut.
    std::erase_if(rig.skins,
                  [&](const std::string& skin) { return skin != drawing.Skins()[0] && !plan.NamesSkin(skin); });
    bundle.Add(rig_file::PathOf(name), rig_file::Encode(rig));
    for (const std::string& skin : rig.skins) {
        for (const Bone& bone : rig.bones) {
            for (const std::string& picture : bone.pictures) {
                wanted.emplace(rig_file::SpriteName(name, bone.name, picture, skin), drawing.File());
            }
        }
    }
}

// All names are in the map before the parallel part starts. That part only looks entries up and
// fills a different one for each index, so the map's structure does not change under it.
std::map<std::string, CutSprite> CutSprites(const BundlePlan::Mentions& wanted, const Cutters& cutters) {
    std::map<std::string, CutSprite> sprites;
    std::vector<std::string> names;
    for (const auto& [name, place] : wanted) {
        sprites[name] = {};
        names.push_back(name);
    }
    ParallelFor(names.size(), [&](size_t index) {
        const std::string& text = names[index];
        const SpriteName name = SpriteName::Parse(text);
        sprites.at(text) =
            Within(wanted.at(text) + ": \"" + text + '"', [&] { return cutters.at(name.drawing).Cut(name); });
    });
    return sprites;
}

std::string Bake(const std::string& name, const BundlePlan& plan, const Cache& cache, std::ostream& report) {
    ZipWriter bundle;
    for (const auto& [path, source] : plan.Files()) bundle.Add(path, ReadFile(source));

    Cutters cutters;
    for (const auto& [drawing, file] : plan.Drawings()) {
        cutters.try_emplace(drawing, file, plan.Shared(), plan.Resolution(drawing), cache);
    }
    // A copy, since the puppets add pictures of their own and the plan is const.
    BundlePlan::Mentions wanted = plan.Sprites();
    for (const auto& [drawing, place] : plan.Skeletons()) {
        AddSkeleton(drawing, cutters.at(drawing).GetDrawing(), plan, bundle, wanted);
    }
    const size_t pixels = WriteAtlas(CutSprites(wanted, cutters), bundle);
    // The synced stream keeps the lines of bundles that are baked at the same time from mixing.
    // The size is rounded to the nearest megabyte: one page of 4096 by 4096 has 16,777,216 pixels,
    // which at 187,500 to the megabyte is reported as 89.
    std::osyncstream(report) << "Baked " << name << ": " << wanted.size() << " pictures, "
                             << (pixels + kPixelsPerMegabyte / 2) / kPixelsPerMegabyte << " MB of texture\n";
    return bundle.Finish();
}

BundlePlan PlanScreen(const std::vector<fs::path>& folders, const std::string& screen) {
    BundlePlan plan{Sources(folders)};
    plan.AddFolder(folders[0] / screen, screen + "/");
    return plan;
}

BundlePlan PlanResources(const std::vector<fs::path>& folders, const fs::path& font) {
    std::vector<fs::path> searched;
    // For folders a and b the order is a/resources, a, b/resources, b.
    for (const fs::path& folder : folders) searched.insert(searched.end(), {folder / "resources", folder});
    BundlePlan plan{Sources(searched)};
    plan.AddFolder(folders[0] / "resources", "");
    plan.AddDrawings(folders[0] / "resources");
    plan.AddFile("Fonts/Andika.ttf", font);
    return plan;
}

}  // namespace

void BakeBundles(const std::vector<fs::path>& folders, const fs::path& font, const fs::path& output, const Cache& cache,
                 std::ostream& report) {
    std::vector<std::string> names = {"resources"};
    // A folder is a screen only if it holds a JSON file of its own name, as in barn/barn.json.
    for (const fs::path& folder : fs::directory_iterator(folders[0])) {
        const std::string name = folder.filename();
        if (fs::exists(folder / (name + ".json"))) names.push_back(name);
    }
    ParallelFor(names.size(), [&](size_t index) {
        const std::string& name = names[index];
        // Index 0 is the "resources" that was put first in the list.
        const BundlePlan plan = index == 0 ? PlanResources(folders, font) : PlanScreen(folders, name);
        cache.Update(output / (name + ".zip"), plan.Fingerprint(), [&] { return Bake(name, plan, cache, report); });
    });

    // The bundle of a screen that is gone would still be checked and shipped.
    for (const fs::path& file : FilesUnder(output)) {
        const bool hasSource = file.stem() == "resources" || fs::exists(folders[0] / file.stem());
        if (file.extension() == ".zip" && !hasSource) fs::remove(file);
    }
}

}  // namespace hayloft
