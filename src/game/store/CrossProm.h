#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/store/StoreController.h"
#include "platform/content/Bundle.h"
#include "platform/render/Sprite.h"

namespace hayloft {

// An app's identifier in one store.
struct CrossProm_Market {
    // `none` for a name that is no store's, in whatever letter case.
    StoreController::STORE_TYPE StoreType() const;

    std::string _store;
    std::string _appId;
};

// Another app of the publisher.
struct CrossProm_App {
    // Its identifier in this build's store, or the empty text.
    std::string GetAppId() const;
    // None when there is no such picture in the list's folder.
    const Asset<Sprite>& IcoSprite();

    std::string _name;
    std::string _icoName;
    std::vector<CrossProm_Market> _markets;
    Asset<Sprite> _icoSprite;
};

// The whole list, as it was read.
struct CrossProm_Apps {
    // A random app that this build's store has, other than this one; or none.
    CrossProm_App* GetApp();

    std::vector<CrossProm_App> _apps;
};

// The list of apps that the menu may promote, from the resource "CrossProm/crossprom".
class CrossProm {
public:
    CrossProm() = delete;

    // Reads the list once a run. A missing list is empty, and so is a malformed one, after an error line.
    static void LoadJSON();
    static CrossProm_App* GetApp();

private:
    static inline PerRun<std::optional<CrossProm_Apps>> _apps;
};

}  // namespace hayloft
