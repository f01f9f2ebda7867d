/*
 * Checks the links that the game opens in app stores and mail, and the choice of another app to
 * promote. Most tests go the same way for each case: restart, add a settings file or a list, call
 * the function, then compare the opened links or the logged lines. The restart separates the
 * cases, as links, lines and anything already read belong to the world before it. Text from the
 * settings goes into links, so several cases hold characters that have a meaning there.
 */
#include <set>

#include "game/store/ConfigApp.h"
#include "game/store/CrossProm.h"
#include "platform/system/Application.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class StoreTest : public WorldTest {
protected:
    // A list is read once and then kept, so a new one takes effect just after a restart.
    void UseList(std::string_view json) {
        Restart();
        AddFile("CrossProm/crossprom.json", json);
    }
};

TEST_F(StoreTest, EachStoreHasItsOwnLinksAndEscapesWhatGoesInThem) {
    // The links stand in the order of the calls: rating, other apps, the promoted app. Where a
    // store has two, the promoted app opened nothing. Outside the first store, other apps lead to
    // this app's own page. In a search a space becomes + and & becomes %26, and in an identifier =
    // becomes %3D as well.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"googlePlay", {"market://details?id=g", "market://search?q=pub:Hay+%26+Co", "market://details?id=x%26y%3D1"}},
        {"huawei", {"appmarket://details?id=h", "appmarket://details?id=h"}},
        {"playaway", {"appmarket://details?id=p", "appmarket://details?id=p"}},
        {"amazon", {"amzn://apps/android?p=a", "amzn://apps/android?p=a", "amzn://apps/android?p=x%26y%3D1"}},
        {"apple", {}},
        {"none", {}},
    };
    for (const auto& [store, links] : cases) {
        Restart();
        AddFile("Settings/store.json", R"({"googlePlayId": "g", "huaweiId": "h", "playawayId": "p", "amazonId": "a",
                                           "publisher": "Hay & Co", "store": ")" +
                                           store + "\"}");
        StoreController::Rate();
        StoreController::OtherApps();
        StoreController::Cross("x&y=1");
        EXPECT_EQ(Application::OpenedLinks(), links) << store;
    }
}

// With the settings damaged, or without this app's identifier, there is no page to open.
TEST_F(StoreTest, ALinkThatNamesNoAppIsNotOpenedAndALineSaysWhy) {
    // This store opens no other app's page at all.
    const std::string huaweiLine = "appmarket://details?id= is not opened: the app has no identifier in this store";
    const std::string googleLine = "market://details?id= is not opened: the app has no identifier in this store";
    // The number is the count of errors. The first settings break off in the middle, which logs
    // one error, and the store they name is not used: the lines are those of googlePlay.
    const std::tuple<std::string, std::vector<std::string>, size_t> cases[] = {
        {R"({"store": "amazon", )", {googleLine, googleLine}, 1},
        {R"({"store": "googlePlay", "googlePlayId": ""})", {googleLine, googleLine}, 0},
        {R"({"store": "huawei"})", {huaweiLine}, 0},
    };
    for (const auto& [settings, lines, errors] : cases) {
        Restart();
        AddFile("Settings/store.json", settings);
        StoreController::Rate();
        // An empty identifier gives the second line where the store can open other apps, and
        // nothing where it cannot.
        StoreController::Cross("");
        EXPECT_THAT(Application::OpenedLinks(), testing::IsEmpty()) << settings;
        EXPECT_EQ(TakeWarnings(), lines) << settings;
        EXPECT_EQ(TakeErrors().size(), errors) << settings;
    }
}

TEST_F(StoreTest, WithoutAPublisherGooglesOtherAppsAreThisAppsPage) {
    // A publisher of nothing but spaces counts as none. Otherwise the outer spaces are dropped and
    // a run of inner ones becomes a single +.
    const std::pair<std::string, std::string> cases[] = {
        {"", "market://details?id=g"},
        {"  ", "market://details?id=g"},
        {" Hay  Co ", "market://search?q=pub:Hay+Co"},
    };
    for (const auto& [publisher, link] : cases) {
        Restart();
        AddFile("Settings/store.json",
                R"({"store": "googlePlay", "googlePlayId": "g", "publisher": ")" + publisher + "\"}");
        StoreController::OtherApps();
        EXPECT_THAT(Application::OpenedLinks(), testing::ElementsAre(link)) << publisher;
    }
}

TEST_F(StoreTest, TheSupportAddressIsEscapedSoThatItAddsNoHeaders) {
    const std::string end = "?subject=Hayloft&body=";
    // The + and @ stay as they are, while ?, = and & are escaped, so what follows them remains
    // part of the address. A space becomes %20 here and not +, which would stand for itself in a
    // mail link.
    const std::pair<std::string, std::string> cases[] = {
        {"help+hay@example.org", "mailto:help+hay@example.org" + end},
        {"help@example.org?cc=boss@example.org&bcc=all@example.org",
         "mailto:help@example.org%3Fcc%3Dboss@example.org%26bcc%3Dall@example.org" + end},
        {"a b#c%d@example.org", "mailto:a%20b%23c%25d@example.org" + end},
    };
    for (const auto& [address, link] : cases) {
        Restart();
        AddFile("Settings/store.json", R"({"supportEmail": ")" + address + "\"}");
        ConfigApp::EmailSend();
        EXPECT_THAT(Application::OpenedLinks(), testing::ElementsAre(link)) << address;
    }
}

TEST_F(StoreTest, OnlyOtherAppsThatThisStoreHasArePromoted) {
    // Four reasons to pass or fail: this app's own identifier, no entry for this store, no entries
    // at all, and a match. The store's name is compared without regard to case, and pond gives the
    // identifier of the matching entry, "p", not the one listed first.
    UseList(R"({"_apps": [
        {"_name": "this one", "_markets": [{"_store": "googleplay", "_appId": "org.example.hayloft"}]},
        {"_name": "elsewhere", "_markets": [{"_store": "amazon", "_appId": "a"}, {"_store": "moon", "_appId": "m"}]},
        {"_name": "nowhere"},
        {"_name": "pond", "_price": 0, "_markets": [{"_store": "apple", "_appId": "1"}, {"_store": "GooglePLAY", "_appId": "p"}]},
        {"_name": "wood", "_markets": [{"_store": "googleplay", "_appId": "w"}]}]})");
    std::set<std::string> promoted;
    // Each call draws one app. With two equally likely ones, 50 draws would miss one about once in
    // 2^49 runs.
    for (int draw = 0; draw < 50; ++draw) promoted.insert(CrossProm::GetApp()->GetAppId());
    EXPECT_THAT(promoted, testing::ElementsAre("p", "w"));
}

TEST_F(StoreTest, AnIconComesOnlyFromTheListsFolder) {
    const auto hasIcon = [](const char* name) {
        CrossProm_App app;
        app._icoName = name;
        return app.IcoSprite() != nullptr;
    };
    EXPECT_TRUE(hasIcon("pond"));
    // The names with a path all lead back to the folder of the icon that was just found, so they
    // are refused for their form and not because the file is absent. That holds for slashes and
    // backslashes.
    for (const char* name : {"", "lake", "../CrossProm/pond", "/CrossProm/pond", "..\\CrossProm\\pond"}) {
        EXPECT_FALSE(hasIcon(name)) << name;
    }
}

TEST_F(StoreTest, ABadListIsEmptyAndOneErrorLine) {
    // From broken JSON to values of the wrong type. In the last list the first app is good, yet
    // the bad name in the second one discards the whole list.
    for (const char* list : {"", "{\"_apps\": [", "[]", R"({"_apps": 3})", R"({"_apps": [7]})",
                             R"({"_apps": [{"_markets": [{"_store": "googleplay", "_appId": "p"}]}, {"_name": 1}]})"}) {
        UseList(list);
        EXPECT_EQ(CrossProm::GetApp(), nullptr) << list;
        // The second call must not read the list again, or there would be two error lines.
        EXPECT_EQ(CrossProm::GetApp(), nullptr) << list;
        EXPECT_EQ(TakeErrors().size(), 1u) << list;
    }
}

}  // namespace
}  // namespace hayloft
