/*
 * Runs each level of the shipped sequence through scripted steps: solved and left for its
 * configured successor on six screen sizes, then solved between two monkey runs on three.
 */
#include "game/ConfigGames.h"
#include "play/Levels.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

class EverySceneTest : public PuzzleSceneTest, public testing::WithParamInterface<LEVEL_TYPE> {
protected:
    static bool IsSolved() { return ShownNextButton() != nullptr; }
};

TEST_P(EverySceneTest, IsSolvedAndLeftThroughNextOnEveryScreen) {
    const LEVEL_TYPE next = ConfigGames::GetLevelNext(GetParam());
    for (const IntVec2 size : {kUpright, kTablet, kWide, kWidest, kDoubleWide, kStrip}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(GetParam(), size);
        // Without this, a next button shown from the start would let the check after solving pass
        // by itself.
        EXPECT_FALSE(IsSolved());
        Do("solve");
        EXPECT_TRUE(IsSolved());
        Do("next");
        EXPECT_EQ(CurrentLevel(), next);
    }
}

TEST_P(EverySceneTest, IsSolvedAfterTheMonkeyAndOutlastsItAgain) {
    std::uint32_t seed = 0;
    for (const IntVec2 size : {kTablet, kWide, kWidest}) {
        SCOPED_TRACE(testing::PrintToString(size));
        // The seed rises before use, so the three sizes play with seeds 1, 2 and 3.
        Open(GetParam(), size, ++seed);
        Do("monkey:120 settle solve monkey:120 settle");
        EXPECT_EQ(CurrentLevel(), GetParam());
        EXPECT_TRUE(IsSolved());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySceneTest, testing::ValuesIn(ConfigGames::_levelsSequence),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace

}  // namespace hayloft
