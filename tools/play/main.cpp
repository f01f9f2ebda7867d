/*
 * Command line of the player: fills PlayOptions, builds a Script from the remaining words and runs
 * it on a Player, with the output of the steps on std::cout. The outcome becomes the exit code,
 * which is 0, kFailed or kBadUsage.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/system/Process.h"
#include "play/Script.h"

namespace hayloft {
namespace {

// Also returned when no step threw but an error was logged during the run.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// The options are bound by reference and written during parsing, so they must outlive app.parse.
void AddOptions(CLI::App& app, PlayOptions& options) {
    constexpr int kLargestSide = 8192;
    const auto setSize = [&options](const std::pair<int, int>& size) { options.size = {size.first, size.second}; };
    app.add_option("--level", options.level, "Open on this level instead of the menu")->type_name("NAME");
    // The delimiter splits "800x600" into the pair, and the range check applies to either side.
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The screen in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide).description(""))
        ->type_name("WxH");
    app.add_option("--inset", options.inset, "Pixels of a notch on the left")->check(CLI::Range(0, kLargestSide));
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_option("--seed", options.seed, "Of the random numbers");
    app.add_option("--lang", options.language, "The device's language")->type_name("CODE");
    app.add_option("--prefs", options.preferences, "Keep the preferences in this folder")->type_name("DIR");
    app.add_option("--content", options.content, "Other baked content, such as build/test-content")->type_name("DIR");
    app.add_option("--screen", options.screen, "Load this screen in place of the start scene")->type_name("NAME");
}

int Play(const PlayOptions& options, const std::vector<std::string>& steps) {
    // Made first, so that it is there for errors logged while the script and the player are set
    // up.
    LogRecorder log;
    try {
        // Built before the player, so that a mistyped step is reported without starting the game.
        const Script script(steps);
        Player player(options);
        script.Run(player, std::cout);
    } catch (const std::invalid_argument& misuse) {
        // This handler must precede the general one, as std::invalid_argument is itself a
        // std::exception.
        Log::Error("{}", misuse.what());
        return kBadUsage;
    } catch (const std::exception& failure) {
        // No return here: the error just logged makes the last line give kFailed.
        Log::Error("{}", failure.what());
    }
    return log.Take(Log::Level::Error).empty() ? 0 : kFailed;
}

}  // namespace
}  // namespace hayloft

int main(int argc, char** argv) {
    using namespace hayloft;
    PrepareProcess();
    PlayOptions options;
    std::vector<std::string> steps;
    CLI::App app("Plays Hayloft with scripted fingers, at a fixed step and with no display.", "hayloft-play");
    AddOptions(app, options);
    app.add_option("STEP", steps, "What to do, in order")->required();
    app.footer(Script::Help());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 ends a request for help with a ParseError too; exit prints the text and gives 0
        // for it. Its various codes for real errors are folded into kBadUsage.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }
    return Play(options, steps);
}
