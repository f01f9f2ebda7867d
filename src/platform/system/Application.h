#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace hayloft {

// What the game knows of the device and can ask of it.
class Application : public Service {
public:
    struct Device {
        // Two lower-case letters.
        std::string language = "en";
        // Has a mouse.
        bool isDesktop = true;
        // The package that the content lies in, under "assets/"; empty when it lies in a folder.
        std::string package;
        // Hands a link to the system and says whether that took it. Without one, links are only recorded.
        std::function<bool(const std::string&)> openLink;
    };

    Application() = default;
    explicit Application(Device device) : _device(std::move(device)) {}

    static std::string ProductName() { return "Hayloft"; }
    static const std::string& Language() { return Self()._device.language; }
    static bool IsDesktop() { return Self()._device.isDesktop; }
    // Whether the content lies in a folder, as on a desktop, and not in a package.
    static bool IsEditor() { return Self()._device.package.empty(); }
    static const std::string& DataPath() { return Self()._device.package; }
    static std::string StreamingAssetsPath();

    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedLinks() { return Self()._links; }

    // The driver ends the run after this frame, and the program with the status: a failure, once told, stays.
    static void Quit(int status = 0) {
        Self()._isQuitting = true;
        Self()._exitStatus = std::max(Self()._exitStatus, status);
    }
    static bool IsQuitting() { return Self()._isQuitting; }
    static int ExitStatus() { return Self()._exitStatus; }

    static bool HasFocus() { return Self()._hasFocus; }
    // For the driver, between frames. Losing focus cancels every finger.
    static void SetFocus(bool hasFocus);

private:
    static Application& Self() { return World::Get<Application>(); }

    Device _device;
    std::vector<std::string> _links;
    bool _isQuitting = false;
    int _exitStatus = 0;
    bool _hasFocus = true;
};

}  // namespace hayloft
