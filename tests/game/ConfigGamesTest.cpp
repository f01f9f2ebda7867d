/*
 * Checks how settings and progress are stored in the preferences file, read back and corrected.
 * Launch plays the part of a new start of the program: the world is replaced while the test's
 * folder stays, so what is known afterwards must come from the file. Some tests write through
 * ConfigGames and ConfigMain and launch again, others put a file in place first and then launch.
 * The last test needs no stored data and walks through the order of the levels.
 */
#include "game/ConfigGames.h"

#include <climits>
#include <fstream>

#include "game/ConfigMain.h"
#include "platform/system/Preferences.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class ConfigGamesTest : public WorldTest {
protected:
    ConfigGamesTest() { Launch(); }

    // The Preferences are provided after the restart, so that they belong to the new world and
    // start from what the folder holds at that time.
    void Launch() {
        Restart();
        World::Provide(std::make_unique<Preferences>(TestFolder()));
    }
};

TEST_F(ConfigGamesTest, TheFirstRunHasSoundAndWritesNothing) {
    EXPECT_TRUE(ConfigGames::IsSound() && ConfigMain::IsPlayMusic() && ConfigMain::IsPlaySfx());
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), 0);
    // Reading defaults must not create the file.
    EXPECT_TRUE(std::filesystem::is_empty(TestFolder()));
}

TEST_F(ConfigGamesTest, SettingsAndProgressSurviveARestart) {
    ConfigGames::AddPuzzleCollectCount();
    ConfigGames::SetLevelCompleteCount(3);
    ConfigGames::SetIsMusic(false);
    ConfigMain::SetFloat("share", 0.1f);
    Launch();
    // The stored count is 1 here. An addition that started from an unread 0 would store 1 again,
    // where 2 is expected below.
    ConfigGames::AddPuzzleCollectCount();  // Before anything has been read.
    Launch();
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigGames::IsSound() && ConfigMain::IsPlaySfx());
    // Reads the key itself and not through ConfigGames, which ties the test to the name used in
    // the file.
    EXPECT_EQ(Preferences::GetInt("puzzleCollectCount", 0), 2);
    EXPECT_EQ(ConfigGames::LevelCompleteCount(), 3);
    // Compared exactly: the float must come back from the file without any loss.
    EXPECT_EQ(ConfigMain::GetFloat("share", 0), 0.1f);
}

TEST_F(ConfigGamesTest, StoredValuesThatCannotBeRightAreSaidAndReadSafely) {
    struct Case {
        const char* stored;
        bool isSound, isMusic, isSfx;
        int puzzles, levels;
        std::vector<std::string> said;
    };
    // A key that is missing, such as isSfx in the first case, takes its default without a warning.
    // The counts meet their limit from both sides: 2147483647 is kept, while 2147483648 no longer
    // fits an int and gives 0. A switch takes exactly 0 or 1, so even 0.0001 reads as on.
    const Case cases[] = {
        {R"({"isSound": 0, "isMusic": 1, "puzzleCollectCount": 5, "levelCompleteCount": 2147483647})",
         false,
         true,
         true,
         5,
         INT_MAX,
         {}},
        {R"({"isSound": 0.5, "isSfx": -1, "puzzleCollectCount": 1e30, "levelCompleteCount": -3})",
         true,
         true,
         true,
         0,
         0,
         {R"(The stored "isSound" of 0.5 is neither 0 nor 1, so it reads as on)",
          R"(The stored "isSfx" of -1 is neither 0 nor 1, so it reads as on)",
          R"(The stored "puzzleCollectCount" of 1e+30 cannot be a count, so it starts again from 0)",
          R"(The stored "levelCompleteCount" of -3 cannot be a count, so it starts again from 0)"}},
        {R"({"isMusic": 0.0001, "puzzleCollectCount": 2.5, "levelCompleteCount": 2147483648})",
         true,
         true,
         true,
         0,
         0,
         {R"(The stored "isMusic" of 0.0001 is neither 0 nor 1, so it reads as on)",
          R"(The stored "puzzleCollectCount" of 2.5 cannot be a count, so it starts again from 0)",
          R"(The stored "levelCompleteCount" of 2147483648 cannot be a count, so it starts again from 0)"}},
    };
    for (const Case& stored : cases) {
        SCOPED_TRACE(stored.stored);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Launch.
        std::ofstream(TestFolder() / "preferences.json") << stored.stored;
        Launch();
        EXPECT_EQ(ConfigGames::IsSound(), stored.isSound);
        EXPECT_EQ(ConfigGames::IsMusic(), stored.isMusic);
        EXPECT_EQ(ConfigGames::IsSfx(), stored.isSfx);
        EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), stored.puzzles);
        EXPECT_EQ(ConfigGames::LevelCompleteCount(), stored.levels);
        // The lines are compared in order, which is the order of the getters above: switches
        // first, then the two counts.
        EXPECT_EQ(TakeWarnings(), stored.said);
    }
}

TEST_F(ConfigGamesTest, ACountStopsAtTheLargestInt) {
    // One below the largest int, so the first addition reaches the limit and the second must leave
    // it there instead of overflowing.
    std::ofstream(TestFolder() / "preferences.json") << R"({"puzzleCollectCount": 2147483646})";
    Launch();
    for (int more = 0; more < 2; ++more) ConfigGames::AddPuzzleCollectCount();
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), INT_MAX);
    Launch();
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), INT_MAX);
}

TEST_F(ConfigGamesTest, TheLevelsGoRoundFromTheMenu) {
    std::string road;
    LEVEL_TYPE level = LEVEL_TYPE::Menu;
    // Ten steps visit each level once. The eleventh shows that the last one leads back to Cow and
    // not to the menu.
    for (int step = 0; step < 11; ++step) {
        level = ConfigGames::GetLevelNext(level);
        road += std::string(EnumName(level)) + " ";
    }
    EXPECT_EQ(road, "Cow Scarecrow Veggies Sheep Pig Horse Tractor Bee Chicken Insects Cow ");
}

}  // namespace
}  // namespace hayloft
