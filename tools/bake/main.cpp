// hayloft-bake: turns a content folder into the bundles that the game opens. The build runs it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/bundle/BundleBaker.h"
#include "bake/sound/SoundBaker.h"
#include "bake/util/Files.h"

int main(int argc, char** argv) {
    using namespace hayloft;
    std::vector<std::filesystem::path> folders;
    std::filesystem::path output, cacheFolder, font;
    CLI::App app("Bakes drawings, templates and sounds into one bundle a screen.");
    app.add_option("content", folders, "The folder to bake, then any that it borrows from")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The folder for the bundles")->required();
    app.add_option("--cache", cacheFolder, "Where results are kept from run to run")->required();
    app.add_option("--font", font, "The game's font")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        // The program's own bytes are the version, so no change to the baker can leave stale results in use.
        const Cache cache(cacheFolder, Hash().Add(ReadFile("/proc/self/exe")).Hex());
        BakeBundles(folders, font, output, cache, std::cout);
        BakeSounds(folders.front() / "sounds", output / "sounds.zip", cache, std::cout);
        cache.Prune();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
