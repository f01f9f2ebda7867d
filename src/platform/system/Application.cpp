/*
 * Passes requests on to the system and the other services: links go to the device's handler, and
 * focus changes to the input and the scene.
 */
#include "platform/system/Application.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/system/Input.h"

namespace hayloft {

std::string Application::StreamingAssetsPath() {
    return Resources::Folder().string();
}

void Application::OpenUrl(const std::string& url) {
    Application& self = Self();
    self._links.push_back(url);
    if (self._device.openLink && !self._device.openLink(url)) Log::Warning("The system cannot open {}", url);
}

void Application::SetFocus(bool hasFocus) {
    // Repeated reports of the same focus stop here, so the scene hears of changes only.
    if (std::exchange(Self()._hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) World::Get<Input>().CancelAll();
    World::Get<Scene>().NotifyFocus(hasFocus);
}

}  // namespace hayloft
