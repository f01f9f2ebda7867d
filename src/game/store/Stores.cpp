#include "game/store/Stores.h"

#include "platform/core/Text.h"
#include "platform/system/Application.h"

namespace hayloft {

void StoreInterface::OpenPage(const std::string& appid) const {
    Application::OpenUrl(_pageLink + EscapeUrl(appid));
}

void Store_GooglePlay::OtherApps() const {
    std::string link = "market://search?q=pub:";
    for (const std::string_view word : Split(_publisher, ' ')) link += EscapeUrl(word) + '+';
    link.pop_back();
    Application::OpenUrl(link);
}

}  // namespace hayloft
