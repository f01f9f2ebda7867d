/*
 * Reads the list of apps to promote from a resource and picks one to show. CrossProm::GetApp loads
 * the list at its first call and then asks it for a random app that has an id in the running
 * store. An app finds that id by comparing its markets with the current store type, and loads its
 * icon when first asked for it.
 */
#include "game/store/CrossProm.h"

#include "common/Helper.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace hayloft {
namespace {

const std::string kFolder = "CrossProm/";
const std::string kList = kFolder + "crossprom";

// The list may leave fields out, and may have others.
bool Gives(const DataNode& record, std::string_view key) {
    // A missing key is fine and reads as empty, but an entry that is no record at all ends the
    // reading; LoadJSON catches the error.
    if (!record.IsRecord()) throw DataError(fmt::format("expected a record with \"{}\"", key));
    return record.Has(key);
}

std::string TextOf(const DataNode& record, std::string_view key) {
    return Gives(record, key) ? record[key].Text() : "";
}

std::vector<DataNode> ItemsOf(const DataNode& record, std::string_view key) {
    return Gives(record, key) ? record[key].Items() : std::vector<DataNode>();
}

CrossProm_Apps ReadApps(const DataNode& data) {
    CrossProm_Apps list;
    for (const DataNode& entry : ItemsOf(data, "_apps")) {
        // The reference holds while the markets are read, because only the app's own list grows
        // until the next entry.
        CrossProm_App& app = list._apps.emplace_back();
        app._name = TextOf(entry, "_name");
        app._icoName = TextOf(entry, "_icoName");
        for (const DataNode& item : ItemsOf(entry, "_markets")) {
            CrossProm_Market& market = app._markets.emplace_back();
            market._store = TextOf(item, "_store");
            market._appId = TextOf(item, "_appId");
        }
    }
    return list;
}

}  // namespace

StoreController::STORE_TYPE CrossProm_Market::StoreType() const {
    for (const auto storeType : EnumValues<StoreController::STORE_TYPE>()) {
        // Capitals do not matter in the list's store names. An unknown name ends up as none.
        if (ToLower(EnumName(storeType)) == ToLower(_store)) return storeType;
    }
    return StoreController::STORE_TYPE::none;
}

std::string CrossProm_App::GetAppId() const {
    const auto market = std::ranges::find(_markets, StoreController::StoreType(), &CrossProm_Market::StoreType);
    return market == _markets.end() ? "" : market->_appId;
}

const Asset<Sprite>& CrossProm_App::IcoSprite() {
    // A name with ".." could lead out of the folder, so it is not loaded and the sprite stays
    // empty.
    const bool staysInFolder = _icoName.find("..") == std::string::npos;
    if (!_icoSprite && staysInFolder) _icoSprite = Resources::Load<Sprite>(kFolder + _icoName);
    return _icoSprite;
}

CrossProm_App* CrossProm_Apps::GetApp() {
    std::vector<CrossProm_App*> candidates;
    for (CrossProm_App& app : _apps) {
        const std::string appId = app.GetAppId();
        // Leaves out apps that this store does not have, and the game itself. The pointers lead
        // into _apps, so that list must not change while they are in use.
        if (!appId.empty() && appId != StoreController::GetAppID()) candidates.push_back(&app);
    }
    return Helper::GetListRnd(candidates);
}

void CrossProm::LoadJSON() {
    if (*_apps) return;
    // Filled before the reading, which marks the list as loaded. If the resource is missing or
    // broken, the list stays empty and is not read again in this run.
    _apps->emplace();
    try {
        if (const std::optional<std::string> text = Resources::LoadText(kList))
            *_apps = ReadApps(DataNode::Parse(*text));
    } catch (const DataError& error) {
        Log::Error("{}: {}", kList, error.what());
    }
}

CrossProm_App* CrossProm::GetApp() {
    LoadJSON();
    // LoadJSON leaves a list here even when it fails, so there is one to ask.
    return (*_apps)->GetApp();
}

}  // namespace hayloft
