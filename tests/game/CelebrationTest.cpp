/*
 * Plays a level through to its celebration with simulated touches, then checks the falling items,
 * the sounds and the change of scene. The constructor opens the fixture on one puzzle, and
 * Celebrate solves it and presses the button that starts the rain. Tests that follow one item get
 * it from LoneItemAt, which lets the game run until an item has no neighbour. Sounds are judged by
 * counting names in the game's dump, so a check compares counts instead of listening at a given
 * moment.
 */
#include <set>

#include "camera/CameraController.h"
#include "game/GameMainClass.h"
#include "game/celebration/LevelComplete_Item.h"
#include "game/celebration/LevelComplete_ItemSkin_Flower.h"
#include "play/Levels.h"
#include "support/PlayTest.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {
namespace {

class CelebrationTest : public PlayTest {
protected:
    CelebrationTest() { LaunchFixture({.level = "Cow", .screen = "bundled"}); }

    // The second of waiting comes before the button is looked up, since its position is read just
    // once, for the tap.
    void Celebrate() {
        Do("solve wait:1");
        Game().Tap(First<ButtonGeneral>("Next").GetTransform().Position());
    }

    static Vec2 PlaceOf(const Component& item) { return item.GetTransform().Position(); }
    static bool IsFlower(const Component& item) { return item.GetComponent<LevelComplete_ItemSkin_Flower>(); }

    // An item that no other is near, once it has fallen to about that height.
    LevelComplete_Item& LoneItemAt(float y) {
        LevelComplete_Item* found = nullptr;
        Game().WaitUntil(
            [&] {
                const auto items = All<LevelComplete_Item>();
                for (LevelComplete_Item* item : items) {
                    // An item is at distance 0 from itself and so counts as near, which is why a
                    // count of 1 means alone. A second item within 0.4 makes it 2.
                    const auto isNear = [&](auto* other) {
                        return glm::distance(PlaceOf(*other), PlaceOf(*item)) < 0.4f;
                    };
                    if (std::abs(PlaceOf(*item).y - y) < 0.1f && std::ranges::count_if(items, isNear) == 1)
                        found = item;
                }
                return found != nullptr;
            },
            "an item by itself");
        return *found;
    }

    // Matches any part of the clip's text, so a folder or a suffix around the name does no harm.
    long TimesHeard(std::string_view sound) {
        return std::ranges::count_if(Dump()["sounds"].Items(), [&](const DataNode& clip) {
            return clip.Text().find(sound) != std::string::npos;
        });
    }
};

TEST_F(CelebrationTest, ItemsRainInsideTheViewForNineSecondsOverALockedScene) {
    Celebrate();
    EXPECT_TRUE(First<Blur>().IsEnabled());
    // A tap on the scene behind the celebration must have no effect, and the missing sound shows
    // that.
    Do("tap:-0.5,-0.5");
    EXPECT_EQ(TimesHeard("Common_jar"), 0);

    for (int second = 1; second < 9; ++second) {
        Do("wait:1");
        EXPECT_GE(All<LevelComplete_Item>().size(), 2u);
        for (const LevelComplete_Item* item : All<LevelComplete_Item>()) {
            EXPECT_LT(std::abs(PlaceOf(*item).x), CameraController::CameraSize().x / 2 - 0.2f);
        }
    }
    // Eight waits of a second and this one make 8.8 seconds without a change. The next 0.3 makes
    // 9.1, by when the change must have begun.
    Do("wait:0.8");
    EXPECT_FALSE(GameMainClass::instance->IsSceneChange());
    Do("wait:0.3");
    EXPECT_TRUE(GameMainClass::instance->IsSceneChange());
}

TEST_F(CelebrationTest, TheSetsTakeTurnsAndAFlowerTakesOneTapAndAVegetableThree) {
    // Gets one bool for each of the two celebrations, so a size of 2 means that one dropped a
    // flower and the other did not.
    std::set<bool> sets;
    for (const LEVEL_TYPE next : {LEVEL_TYPE::Scarecrow, LEVEL_TYPE::Menu}) {
        Celebrate();
        LevelComplete_Item& item = LoneItemAt(0.3f);
        sets.insert(IsFlower(item));
        const long bells = TimesHeard("Common_bell");
        // The bell count is checked before each tap: once for a flower, three times for a
        // vegetable. It may rise only with the last of these taps.
        for (int taps = IsFlower(item) ? 1 : 3; taps > 0; --taps) {
            EXPECT_EQ(TimesHeard("Common_bell"), bells);
            Game().Tap(PlaceOf(item));
        }
        // One tap more than needed, on an item that has already rung, must not ring again.
        Game().Tap(PlaceOf(item));
        EXPECT_EQ(TimesHeard("Common_bell"), bells + 1);
        // An item that is used again at once may never be seen idle, so a place above 1, far over
        // the 0.3 where it was tapped, also counts.
        Game().WaitUntil([&] { return !item.IsLive() || PlaceOf(item).y > 1; }, "its return to the pool", 2);
        // The fixture has no third level, so the loader takes its first entry.
        WaitForLevel(Game(), next);
    }
    EXPECT_EQ(sets.size(), 2u);
}

TEST_F(CelebrationTest, TwoFingersThatLeaveNextOneAfterTheOtherStartItOnce) {
    Do("solve wait:1");
    // Both fingers are down before either is lifted, and the frame between the two releases lets
    // the game handle each by itself.
    for (const int finger : {0, 1}) Game().Down(finger, PlaceOf(First<ButtonGeneral>("Next")));
    Do("wait:0.1");
    for (const int finger : {0, 1}) {
        Game().Up(finger);
        Game().Frame();
    }
    EXPECT_EQ(TimesHeard("Common_finish"), 1);
}

TEST_F(CelebrationTest, AnItemThatGoesBackEarlyFallsAtOneSpeedTheNextTime) {
    Celebrate();
    LevelComplete_Item& item = LoneItemAt(-0.6f);
    // Sends the item back while it is still falling, so that whatever moved it is cut off midway.
    item.SetPool();
    Game().WaitUntil([&] { return item.IsLive(); }, "its next use");
    float y = PlaceOf(item).y;
    while (y > -1) {
        Game().Frame();
        ASSERT_TRUE(item.IsLive());
        // Compares with the frame before. A movement left over from the first use would add to the
        // new one and make the step larger than 0.02.
        ASSERT_NEAR(PlaceOf(item).y, y, 0.02f);
        y = PlaceOf(item).y;
    }
}

}  // namespace
}  // namespace hayloft
