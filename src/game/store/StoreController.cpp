/*
 * Connects the game to the pages of the one store that this build is for. The store type in
 * StoreSettings decides which StoreInterface MakeStore builds, and SInterface keeps that object in
 * _sInterface for later calls. Rate, OtherApps, Cross and GetAppID go through SInterface and cope
 * with a null result, so callers need no check of their own.
 */
#include "game/store/StoreController.h"

#include "game/store/StoreSettings.h"
#include "game/store/Stores.h"

namespace hayloft {
namespace {

// Gives null for `none` and `apple`, which have no class here. The stores take their identifiers
// as strings by value, so each keeps its own copy.
std::shared_ptr<const StoreInterface> MakeStore(StoreController::STORE_TYPE storeType) {
    using enum StoreController::STORE_TYPE;
    const StoreSettings& settings = StoreSettings::Get();
    if (storeType == googlePlay) return std::make_shared<Store_GooglePlay>(settings.googlePlayId, settings.publisher);
    if (storeType == huawei) return std::make_shared<Store_HuaweiAndroid>(settings.huaweiId);
    if (storeType == playaway) return std::make_shared<Store_Playaway>(settings.playawayId);
    if (storeType == amazon) return std::make_shared<Store_Amazon>(settings.amazonId);
    return nullptr;
}

}  // namespace

StoreController::STORE_TYPE StoreController::StoreType() {
    return StoreSettings::Get()._storeType;
}

const StoreInterface* StoreController::SInterface() {
    // A null result is not remembered as an answer: for a store without links MakeStore runs again
    // at each call, and gives null again. The pointer returned is owned by _sInterface.
    if (!*_sInterface) *_sInterface = MakeStore(StoreType());
    return _sInterface->get();
}

void StoreController::Rate() {
    if (const StoreInterface* store = SInterface()) store->Rate();
}

void StoreController::OtherApps() {
    if (const StoreInterface* store = SInterface()) store->OtherApps();
}

void StoreController::Cross(const std::string& appid) {
    if (const StoreInterface* store = SInterface()) store->Cross(appid);
}

std::string StoreController::GetAppID() {
    const StoreInterface* store = SInterface();
    // Empty text stands for a store without links.
    return store ? store->GetAppID() : "";
}

}  // namespace hayloft
