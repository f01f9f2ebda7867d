#pragma once

#include <string>
#include <string_view>

namespace hayloft {

// The ways out of the game that are not a store's.
class ConfigApp {
public:
    ConfigApp() = delete;

    // Begins a message to the support address.
    static void EmailSend();
    // The publisher's two social pages.
    static void FB();
    static void BK();
    static void Quit();

    // A space becomes "%20", which mail programs understand and "+" they do not.
    static std::string EscapeURL(std::string_view url);
};

}  // namespace hayloft
