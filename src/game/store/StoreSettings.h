#pragma once

#include <string>

#include "game/store/StoreController.h"

namespace hayloft {

// What ties a build to its publisher and its store. It all comes from the resource "Settings/store".
struct StoreSettings {
    static void Describe(Type<StoreSettings>& type);

    // Read on first use. A file that is missing or wrong is one error line, and leaves what it did not give empty.
    static const StoreSettings& Get();

    StoreController::STORE_TYPE _storeType = StoreController::STORE_TYPE::googlePlay;
    std::string googlePlayId;
    std::string huaweiId;
    std::string playawayId;
    std::string amazonId;
    std::string publisher;
    std::string supportEmail;
    std::string firstSocialPage;
    std::string secondSocialPage;
};

}  // namespace hayloft
