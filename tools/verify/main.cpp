// Loads the template of every screen in the given folders of baked content. The build runs it, so that a wrong
// template fails there and not in a child's hands.

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    using namespace hayloft;
    LogRecorder log;
    for (const char* folder : std::vector(argv + 1, argv + argc)) {
        const World world;
        World::Provide(std::make_unique<Resources>(folder, ProgramFolder() / "content"));
        RegisterGameTypes();
        std::error_code failure;
        for (const auto& file : std::filesystem::directory_iterator(folder, failure)) {
            const std::string name = file.path().stem().string();
            if (file.path().extension() == ".zip" && name != "resources" && name != "sounds") LoadScreenTemplate(name);
        }
        if (failure) Log::Error("{}: {}", folder, failure.message());
    }
    return log.Take(Log::Level::Error).empty() ? 0 : 1;
}
