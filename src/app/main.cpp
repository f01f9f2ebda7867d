#include <CLI/CLI.hpp>
#include <random>

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Process.h"
#include "platform/window/Desktop.h"
#include "platform/window/Window.h"

namespace hayloft {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Options {
    std::optional<IntVec2> windowSize;
    std::filesystem::path content;
    std::string screen = kStartScene;
};

void AddOptions(CLI::App& app, Options& options) {
    constexpr int kShortestSide = 160;
    constexpr int kLongestSide = 8192;
    const auto setSize = [&options](const std::pair<int, int>& size) {
        options.windowSize = {size.first, size.second};
    };
    app.set_version_flag("--version", Application::ProductName() + " " HAYLOFT_VERSION);
    app.add_option_function<std::pair<int, int>>("--window", setSize, "Play in a window instead of the full screen")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide).description(""))
        ->type_name("WxH");
    app.add_option("--content", options.content, "Other baked content, such as build/test-content")
        ->type_name("DIR")
        ->group("For developers");
    app.add_option("--screen", options.screen, "Load this screen in place of the start scene")
        ->type_name("NAME")
        ->group("For developers");
}

int Play(const Options& options) {
    const auto display = Window::ReachDisplay();
    Window window(options.windowSize);
    World world(std::random_device{}());
    // The sound device is looked for on a thread of its own, which reads SDL's settings, so it starts once the window
    // has made them. Until a device plays, the game plays silently.
    AudioMixer::ProvideSpeakers();
    World::Provide(std::make_unique<Application>(DesktopDevice()));
    if (const auto folder = PreferenceFolder()) World::Provide(std::make_unique<Preferences>(*folder));
    if (!options.content.empty()) {
        World::Provide(std::make_unique<Resources>(options.content, ProgramFolder() / "content"));
    }
    // Every clip is in memory before the first one plays, so that no frame of play reads a file for one.
    AudioClip::LoadFoldersAside(Resources::Common(), {"Sounds/Effects", "Sounds/Music"});
    window.Attach();
    RegisterGameTypes();

    SceneObject* start = LoadScreenTemplate(options.screen);
    if (!start) return kFailed;
    start->SetActive(true);
    window.Run(world);
    return Application::ExitStatus();
}

}  // namespace
}  // namespace hayloft

int main(int argc, char** argv) {
    using namespace hayloft;
    PrepareProcess();
    Options options;
    CLI::App app("A farm puzzle game for children of two to four.", "hayloft");
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
        return Play(options);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return kFailed;
    }
}
