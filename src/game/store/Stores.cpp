#include "game/store/Stores.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/system/Application.h"

namespace hayloft {

void StoreInterface::OpenPage(const std::string& appid) const {
    // A store would show an error page, or its front page, to the grown-up who has just passed the gate.
    if (appid.empty()) {
        Log::Warning("{} is not opened: the app has no identifier in this store", _pageLink);
        return;
    }
    Application::OpenUrl(_pageLink + EscapeUrl(appid));
}

void Store_GooglePlay::OtherApps() const {
    std::string words;
    for (const std::string_view word : Split(_publisher, ' ')) {
        if (!word.empty()) words += (words.empty() ? "" : "+") + EscapeUrl(word);
    }
    // A search for nobody would list strangers' apps.
    if (words.empty()) return StoreInterface::OtherApps();
    Application::OpenUrl("market://search?q=pub:" + words);
}

}  // namespace hayloft
