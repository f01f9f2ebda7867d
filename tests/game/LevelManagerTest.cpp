/*
 * Checks where LevelManager takes its levels from, what becomes of the loading screen and how the
 * loading bar grows. Start builds the fixture's scene anew, with JSON fields laid over the loader
 * and the loading screen, so each case is a small change to one scene. The tests then restart the
 * current level and let time pass, and look at the current level, the loading screens that are
 * left or the width of the bar.
 */
#include "game/LevelManager.h"

#include "game/LevelLoading.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Input.h"
#include "play/Levels.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using enum LEVEL_TYPE;

class LevelManagerTest : public WorldTest {
protected:
    // Opens on the menu of the fixture with the template list, with these fields laid over its own.
    void Start(std::string_view loader, std::string_view loading = "{}") {
        // The bundle must be in place before Build, which names it as the base of the scene. The
        // doubled braces are fmt's way to write single ones.
        Restart();
        UseBundle("listed");
        Build(fmt::format(R"({{"base": "listed/listed", "inside": {{
            "Loader": {{"components": {{"LevelManager": {}}}}},
            "Between": {{"components": {{"LevelLoading": {}}}}}}}}})",
                          loader, loading));
        Run(1);
    }

    static float BarWidth() {
        // Takes the first sprite below the current main object, so the result is the bar just
        // while the loading screen is that object.
        return GameMainClass::instance->Object().GetComponentsInChildren<SpriteRenderer>().at(0)->Size().x;
    }

    // Without the template in the start scene.
    static size_t LoadingScreens() { return World::Get<Scene>().FindAll<LevelLoading>().size() - 1; }
};

TEST_F(LevelManagerTest, EachSourceOfTemplatesFallsBackOnTheOther) {
    const std::string yard = R"("_bundleAssets": [{"_bundlePath": {"_url": "yard.zip", "_name": "yard/yard"}}])";
    const std::string bundlesFirst = R"("_defaultInstantiate": "bundleAssets")";
    // The list wins unless it is empty or the bundles are put first. Bundles put first give way to
    // the list when there are none, or when the entry lacks its "_name". The last case shows that
    // the first entry of the list decides the level that opens.
    const std::pair<std::string, LEVEL_TYPE> cases[] = {
        {yard, Menu},
        {yard + R"(, "_prefabs": [])", Cow},
        {yard + ", " + bundlesFirst, Cow},
        {bundlesFirst, Menu},
        {bundlesFirst + R"(, "_bundleAssets": [{"_bundlePath": {"_url": "yard.zip"}}])", Menu},
        {R"("_prefabs": ["Paddock", "Yard"])", Scarecrow},
    };
    for (const auto& [fields, level] : cases) {
        Start("{" + fields + "}");
        EXPECT_EQ(CurrentLevel(), level) << fields;
    }
}

TEST_F(LevelManagerTest, TheLoadingScreenIsKeptDestroyedOrLeftOut) {
    for (const auto& [fields, left] :
         {std::pair{"{}", 1u}, {R"({"_isDestroy": true})", 0u}, {R"({"_isUse": false})", 0u}}) {
        Start(fmt::format(R"({{"_loading": {}}})", fields));
        // The second load shows that a kept screen is used again, so the count stays at 1, and
        // that a destroyed one leaves nothing behind.
        for (int load = 0; load < 2; ++load) {
            // This Ref turns false when its object is destroyed, which tells a real reload from a
            // menu that merely stayed.
            const Ref<GameMainClass> old = GameMainClass::instance;
            old->SetLevelRestart();
            Run(2.5f);
            EXPECT_FALSE(old) << fields;
            EXPECT_EQ(CurrentLevel(), Menu) << fields;
            EXPECT_EQ(LoadingScreens(), left) << fields;
        }
    }
}

TEST_F(LevelManagerTest, TheBarFollowsTheLeastTimeAndKeepsItsLengthAfterBeingCutShort) {
    constexpr float kMenuLeavesAndBarShows = 0.5f + 2 * 0.32f;
    Start("{}", R"({"_minWaitTime": 4})");
    for (int load = 0; load < 2; ++load) {
        GameMainClass::instance->SetLevelRestart();
        // Runs 1.14 + 2 seconds, which is halfway through the least time of 4.
        Run(kMenuLeavesAndBarShows + 2);
        ASSERT_EQ(CurrentLevel(), Preloader);
        EXPECT_NEAR(BarWidth(), 1, 0.1f);
        // Cuts the first load short with the bar half grown. The second load must show the same
        // width at the same moment, which it would not if it started from the length left behind.
        if (load == 0) World::Get<Input>().PressBack();
        Run(load == 0 ? 1 : 3);
        ASSERT_EQ(CurrentLevel(), Menu);
    }
}

}  // namespace
}  // namespace hayloft
