/*
 * Bakes all recipes of a folder into one zip. Each recipe gets a hash of its inputs, and these
 * hashes together form the key for the whole bundle. The cache is asked first for the bundle and
 * then, within that, for each clip, so BakeClip is the innermost step.
 */
#include "bake/sound/SoundBaker.h"

#include <algorithm>
#include <sstream>

#include "bake/sound/Clip.h"
#include "bake/sound/Recipe.h"
#include "bake/util/BakeError.h"
#include "bake/util/Files.h"
#include "bake/util/Parallel.h"
#include "bake/util/ZipWriter.h"

namespace hayloft {
namespace {

// The path is included because it tells music from effects, which the recipe's text does not.
Hash Fingerprint(const Recipe& recipe) {
    Hash hash;
    hash.Add(ClipPath(recipe)).Add(recipe.text);
    for (const SoundLayer& layer : recipe.layers) {
        if (!layer.file.empty()) hash.Add(ReadFile(layer.file));
        // A font is too large to read for every clip.
        if (!layer.font.empty()) hash.Add(std::to_string(std::filesystem::file_size(layer.font)));
    }
    return hash;
}

}  // namespace

void BakeSounds(const std::filesystem::path& folder, const std::filesystem::path& bundle, const Cache& cache,
                std::ostream& report) {
    const std::filesystem::path file = folder / "recipes.txt";
    if (!std::filesystem::exists(file)) return;
    std::istringstream text(ReadFile(file));
    std::vector<Recipe> recipes = ReadRecipes(text, file);
    // The tunes take longest, so they start first.
    std::ranges::stable_sort(recipes, std::greater(), &Recipe::isMusic);

    // Shares its indexes with `recipes`, so the sorting has to be done by now.
    std::vector<Hash> inputs;
    Hash allInputs;
    for (const Recipe& recipe : recipes) allInputs.Add(inputs.emplace_back(Fingerprint(recipe)).Hex());

    cache.Update(bundle, allInputs, [&] {
        std::vector<std::string> clips(recipes.size());
        // Each task writes only its own element of `clips`, so no lock is needed.
        ParallelFor(recipes.size(), [&](size_t i) {
            clips[i] = Within(recipes[i].place + ": " + recipes[i].name,
                              [&] { return cache.Get(inputs[i], [&] { return BakeClip(recipes[i]); }); });
        });
        // Stored, so that a tap never waits for a clip to be unpacked.
        ZipWriter zip;
        // Added in the order of the recipes, whichever clip was finished first.
        for (size_t i = 0; i < recipes.size(); ++i) zip.Add(ClipPath(recipes[i]), clips[i], ZipWriter::Packing::Stored);
        report << "Baked sounds: " << recipes.size() << " clips\n";
        return zip.Finish();
    });
}

}  // namespace hayloft
