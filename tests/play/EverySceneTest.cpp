#include "game/ConfigGames.h"
#include "platform/content/Resources.h"
#include "platform/core/Text.h"
#include "play/Levels.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

bool IsShipped(LEVEL_TYPE level) {
    return std::filesystem::exists(ProgramFolder() / "content" / (ToLower(EnumName(level)) + ".zip"));
}

// In the order of play.
std::vector<LEVEL_TYPE> ShippedPuzzles() {
    std::vector<LEVEL_TYPE> levels;
    LEVEL_TYPE level = LEVEL_TYPE::Cow;
    do {
        if (IsShipped(level)) levels.push_back(level);
        level = ConfigGames::GetLevelNext(level);
    } while (level != LEVEL_TYPE::Cow);
    return levels;
}

class EverySceneTest : public PuzzleSceneTest, public testing::WithParamInterface<LEVEL_TYPE> {
protected:
    static bool IsSolved() { return ShownNextButton() != nullptr; }
};

TEST_P(EverySceneTest, IsSolvedAndLeftThroughNextOnEveryScreen) {
    const LEVEL_TYPE next = ConfigGames::GetLevelNext(GetParam());
    for (const IntVec2 size : {kTablet, kWide, kWidest}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(GetParam(), size);
        EXPECT_FALSE(IsSolved());
        Do("solve");
        EXPECT_TRUE(IsSolved());
        if (!IsShipped(next)) continue;
        Do("next");
        EXPECT_EQ(CurrentLevel(), next);
    }
    if (!IsShipped(next)) GTEST_SKIP() << "solved, but Next leads to a level that is not there";
}

TEST_P(EverySceneTest, IsSolvedAfterTheMonkeyAndOutlastsItAgain) {
    std::uint32_t seed = 0;
    for (const IntVec2 size : {kTablet, kWide, kWidest}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(GetParam(), size, ++seed);
        Do("monkey:120 solve monkey:120");
        EXPECT_EQ(CurrentLevel(), GetParam());
        EXPECT_TRUE(IsSolved());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySceneTest, testing::ValuesIn(ShippedPuzzles()),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace

}  // namespace hayloft
