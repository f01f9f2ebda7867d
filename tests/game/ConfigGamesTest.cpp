#include "game/ConfigGames.h"

#include "game/ConfigMain.h"
#include "platform/system/Preferences.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class ConfigGamesTest : public WorldTest {
protected:
    ConfigGamesTest() { Launch(); }

    void Launch() {
        Restart();
        World::Provide(std::make_unique<Preferences>(TestFolder()));
    }
};

TEST_F(ConfigGamesTest, TheFirstRunHasSoundAndWritesNothing) {
    EXPECT_TRUE(ConfigGames::IsSound() && ConfigMain::IsPlayMusic() && ConfigMain::IsPlaySfx());
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(TestFolder()));
}

TEST_F(ConfigGamesTest, SettingsAndProgressSurviveARestart) {
    ConfigGames::AddPuzzleCollectCount();
    ConfigGames::SetLevelCompleteCount(3);
    ConfigGames::SetIsMusic(false);
    ConfigMain::SetFloat("share", 0.1f);
    Launch();
    ConfigGames::AddPuzzleCollectCount();  // Before anything has been read.
    Launch();
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigGames::IsSound() && ConfigMain::IsPlaySfx());
    EXPECT_EQ(Preferences::GetInt("puzzleCollectCount", 0), 2);
    EXPECT_EQ(ConfigGames::LevelCompleteCount(), 3);
    EXPECT_EQ(ConfigMain::GetFloat("share", 0), 0.1f);
}

TEST_F(ConfigGamesTest, TheLevelsGoRoundFromTheMenu) {
    std::string road;
    LEVEL_TYPE level = LEVEL_TYPE::Menu;
    for (int step = 0; step < 11; ++step) {
        level = ConfigGames::GetLevelNext(level);
        road += std::string(EnumName(level)) + " ";
    }
    EXPECT_EQ(road, "Cow Scarecrow Veggies Sheep Pig Horse Tractor Bee Chicken Insects Cow ");
}

}  // namespace
}  // namespace hayloft
