#include "platform/window/Desktop.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/SdlHandles.h"

namespace hayloft {

Application::Device DesktopDevice() {
    Application::Device device;
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    if (locales && locales->language && SDL_strlen(locales->language) == 2)
        device.language = ToLower(locales->language);
    // SDL passes the link to the system's opener as one argument; no shell reads it.
    device.openLink = [](const std::string& link) { return SDL_OpenURL(link.c_str()) == 0; };
    return device;
}

std::optional<std::filesystem::path> PreferenceFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", ToLower(Application::ProductName()).c_str()));
    if (folder) return folder.get();
    Log::Warning("Settings will not be kept: {}", SDL_GetError());
    return std::nullopt;
}

}  // namespace hayloft
