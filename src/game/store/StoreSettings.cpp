/*
 * Loads the build's store settings from one resource and keeps them for later calls. Get calls
 * Read when nothing is kept yet, and Read fills the fields that Describe names.
 */
#include "game/store/StoreSettings.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

constexpr std::string_view kResource = "Settings/store";

StoreSettings Read() {
    // Declared outside the try, so the defaults and whatever was read before an error are still
    // returned. With no store given, _storeType stays googlePlay.
    StoreSettings settings;
    try {
        ReadValue(settings, DataNode::Parse(Resources::LoadText(kResource).value_or("")), {});
    } catch (const DataError& error) {
        Log::Error("{}: {}", kResource, error.what());
    }
    return settings;
}

}  // namespace

void StoreSettings::Describe(Type<StoreSettings>& type) {
    // The key is "store", unlike the field's name; the other keys match theirs.
    type.Field("store", &StoreSettings::_storeType);
    type.Field("googlePlayId", &StoreSettings::googlePlayId);
    type.Field("huaweiId", &StoreSettings::huaweiId);
    type.Field("playawayId", &StoreSettings::playawayId);
    type.Field("amazonId", &StoreSettings::amazonId);
    type.Field("publisher", &StoreSettings::publisher);
    type.Field("supportEmail", &StoreSettings::supportEmail);
    type.Field("firstSocialPage", &StoreSettings::firstSocialPage);
    type.Field("secondSocialPage", &StoreSettings::secondSocialPage);
}

const StoreSettings& StoreSettings::Get() {
    static PerRun<std::optional<StoreSettings>> settings;
    // The result of a failed read is kept too, so the error is not logged again at each call.
    if (!*settings) *settings = Read();
    return **settings;
}

}  // namespace hayloft
