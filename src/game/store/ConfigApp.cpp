#include "game/store/ConfigApp.h"

#include "game/store/StoreSettings.h"
#include "platform/core/Text.h"
#include "platform/system/Application.h"

namespace hayloft {

void ConfigApp::EmailSend() {
    // An address keeps its "@" and "+", but a "?" or "&" in the setting must not start headers of its own.
    Application::OpenUrl("mailto:" + EscapeUrl(StoreSettings::Get().supportEmail, "@+") +
                         "?subject=" + EscapeURL(Application::ProductName()) + "&body=");
}

void ConfigApp::FB() {
    Application::OpenUrl(StoreSettings::Get().firstSocialPage);
}

void ConfigApp::BK() {
    Application::OpenUrl(StoreSettings::Get().secondSocialPage);
}

void ConfigApp::Quit() {
    Application::Quit();
}

std::string ConfigApp::EscapeURL(std::string_view url) {
    return EscapeUrl(url);
}

}  // namespace hayloft
