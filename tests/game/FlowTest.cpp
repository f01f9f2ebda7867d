/*
 * Runs the game from the menu through the loading screen to the puzzles and back, with the levels
 * coming from a template list, from bundles in a folder or from bundles in a package. The three
 * sources share PlayTheWholeRoad, so each must behave the same. Expect is the step between scenes:
 * it waits for a level and then checks that a single main object is left. The remaining tests
 * disturb the road with a missing bundle, the back key at awkward moments and level names that
 * cannot be opened.
 */
#include "game/ConfigGames.h"
#include "game/LevelLoading.h"
#include "platform/content/Resources.h"
#include "platform/render/Blur.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "play/Levels.h"
#include "support/PlayTest.h"
#include "support/WorldTest.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using enum LEVEL_TYPE;
using testing::HasSubstr;

// The fixture's menu, loading screen and two puzzles, played by touch.
class FlowTest : public PlayTest {
protected:
    // The content as it lies inside an application package.
    static fs::path MakePackage() {
        // Without the recursive option this copies the files directly in the folder but not what
        // lies in its subfolders. The result is the parent of "assets", because a package is named
        // by its root.
        fs::copy(ProgramFolder() / "test-content/", TestFolder() / "assets");
        return TestFolder();
    }

    void Expect(LEVEL_TYPE level) {
        WaitForLevel(Game(), level);
        EXPECT_EQ(All<GameMainClass>().size(), 1u);
    }

    void PlayTheWholeRoad() {
        Expect(Menu);
        EXPECT_THAT(All<LevelLoading>(), testing::IsEmpty());

        Do("tap:0,0");
        // Taken after the tap, so the two seconds checked below cover the way out of the menu as
        // well as the loading screen.
        const double tapped = Time::Now();
        Expect(Preloader);
        Expect(Cow);
        EXPECT_NEAR(Time::Now() - tapped, 2, 0.25);

        Do("solve");
        EXPECT_EQ(ConfigGames::LevelCompleteCount(), 1);
        EXPECT_THAT(Do("dump"), HasSubstr("Music/Game"));
        Do("next");
        EXPECT_EQ(Dump()["level"].Text(), "Scarecrow");
        EXPECT_FALSE(First<Blur>().IsEnabled());
        Do("solve");
        EXPECT_EQ(ConfigGames::LevelCompleteCount(), 2);

        Game().Tap(First<ButtonGeneral>("Back").GetTransform().Position());
        Expect(Menu);
        // In the menu the back key ends the program, but with a delay: not yet after 0.6 seconds,
        // and by 1 second it must have happened.
        Do("back wait:0.6");
        EXPECT_FALSE(Application::IsQuitting());
        Do("wait:0.4");
        EXPECT_TRUE(Application::IsQuitting());
    }
};

TEST_F(FlowTest, RunsFromTheTemplateList) {
    LaunchFixture({.screen = "listed"});
    PlayTheWholeRoad();
}

TEST_F(FlowTest, RunsFromBundlesInAFolder) {
    LaunchFixture({.screen = "bundled"});
    PlayTheWholeRoad();
}

TEST_F(FlowTest, RunsFromBundlesInAPackage) {
    LaunchFixture({.screen = "bundled", .package = MakePackage()});
    PlayTheWholeRoad();
}

TEST_F(FlowTest, ALevelThatThePackageLacksIsNamedInTheLogAndTheMenuComesBack) {
    const fs::path package = MakePackage();
    // The bundle that Cow comes from. The loading screen still appears, and exactly two errors
    // follow in order, the file first and then the level.
    fs::remove(package / "assets/yard.zip");
    LaunchFixture({.screen = "bundled", .package = package});
    Do("wait:1 tap:0,0");
    Expect(Preloader);
    Expect(Menu);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("yard.zip"), HasSubstr("Cow")));
}

TEST_F(FlowTest, TheBackKeyOnAnyFrameOfTheLoadingScreenStillBringsTheLevel) {
    for (const char* screen : {"listed", "bundled"}) {
        LaunchFixture({.fps = 20, .screen = screen});
        // Each round lets the loading screen run one frame longer before the back key: 0 frames,
        // then 1, then 2. The loop ends when the screen is gone before the key could be pressed.
        // The low frame rate keeps the number of rounds small.
        for (int frames = 0;; ++frames) {
            Expect(Menu);
            Do("tap:0,0");
            Game().WaitUntil([] { return CurrentLevel() == Preloader; }, "the loading screen");
            for (int frame = 0; frame < frames; ++frame) Game().Frame();
            if (CurrentLevel() != Preloader) break;
            Do("back");
            Expect(Cow);
            // Leads from the puzzle to the menu, where the next round expects to begin.
            Do("back");
        }
    }
}

TEST_F(FlowTest, TheBackKeyRedirectsAChangeThatIsUnderWay) {
    LaunchFixture({.level = "Cow", .screen = "bundled"});
    Expect(Cow);
    // Starts a change from Cow to Cow. The back key comes 0.1 seconds into it and must turn its
    // target to the menu, with Cow still recorded as the level before.
    GameMainClass::instance->SetLevelRestart();
    Do("wait:0.1 back");
    Expect(Menu);
    EXPECT_EQ(LevelManager::instance->LevelPrev(), Cow);
}

TEST_F(FlowTest, AnUnknownLevelIsBadUsage) {
    // The lower-case name shows that case matters, and Preloader is a real LEVEL_TYPE that still
    // cannot be started on.
    for (const char* level : {"Moon", "cow", "EXIT", "Preloader"}) {
        EXPECT_THROW(LaunchFixture({.level = level, .screen = "bundled"}), std::invalid_argument) << level;
    }
}

}  // namespace
}  // namespace hayloft
