#include "game/ConfigGames.h"
#include "play/InSight.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/panel/Puzzle_Point.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::Field;
using testing::Gt;
using testing::IsEmpty;

// The four shapes of screen that a scene is composed for: 4:3, 16:10, 16:9 and 21:9.
constexpr IntVec2 kShapes[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2560, 1080}};

std::vector<std::string> Described(const std::vector<SightBreach>& breaches) {
    std::vector<std::string> lines;
    for (const SightBreach& breach : breaches) lines.push_back(Describe(breach));
    return lines;
}

class InSightTest : public PuzzleSceneTest {};

class EverySceneInSightTest : public InSightTest, public testing::WithParamInterface<LEVEL_TYPE> {};

TEST_P(EverySceneInSightTest, KeepsEveryPlacedPieceAndNeededPropInSightOnEveryShape) {
    for (const IntVec2 size : kShapes) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(GetParam(), size);
        EXPECT_THAT(Described(WatchSight(Game())), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySceneInSightTest, testing::ValuesIn(ConfigGames::_levelsSequence),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

// The check itself, on things moved where a child cannot see them whole: a prop before the scene is solved, and the
// place of a piece before it is placed there.
TEST_F(InSightTest, FindsWhatIsMovedOutOfTheViewOrUnderThePanel) {
    const struct {
        std::string_view path;
        Vec2 place;
        float SightBreach::*how;
    } cases[] = {
        {"Mouse", {0, -1.1f}, &SightBreach::outOfView},
        {"Mouse", {1.2f, 0}, &SightBreach::underPanel},
        {"Cat", {-1.4f, -0.5f}, &SightBreach::outOfView},
        {"Cat", {1.1f, -0.5f}, &SightBreach::underPanel},
    };
    for (const auto& moved : cases) {
        SCOPED_TRACE(testing::PrintToString(moved.place));
        Open(LEVEL_TYPE::Cow);
        const Puzzle_Object& object = Find<Puzzle_Object>(moved.path);
        Transform& place = object.SlotContainer() ? object.SlotContainer()->Points().front()->ObjectContainer()
                                                  : object.RootTransform();
        place.SetPositionXY(moved.place);
        EXPECT_THAT(WatchSight(Game()),
                    Contains(AllOf(Field(&SightBreach::path, EndsWith(moved.path)), Field(moved.how, Gt(0.1f)))));
    }
}

}  // namespace
}  // namespace hayloft
