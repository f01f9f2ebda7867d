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
using testing::Not;

// The shapes of screen that a scene is composed for, 4:3, 16:10, 16:9 and 21:9, and a 32:9 monitor, which shows the
// widest picture between borders.
constexpr IntVec2 kShapes[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2560, 1080}, {5120, 1440}};
// What walks draws its way anew on each seed: a few of them, each of which once caught a scene out.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 4};

std::vector<std::string> Described(const std::vector<SightBreach>& breaches) {
    std::vector<std::string> lines;
    for (const SightBreach& breach : breaches) lines.push_back(Describe(breach));
    return lines;
}

class InSightTest : public PuzzleSceneTest {};

class EverySceneInSightTest : public InSightTest, public testing::WithParamInterface<LEVEL_TYPE> {};

TEST_P(EverySceneInSightTest, KeepsEveryPlacedPieceAndNeededPropInSightOnEveryShapeAndSeed) {
    for (const IntVec2 size : kShapes) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::PrintToString(size) + " seed " + std::to_string(seed));
            Open(GetParam(), size, seed);
            EXPECT_THAT(Described(WatchSight(Game())), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySceneInSightTest, testing::ValuesIn(ConfigGames::_levelsSequence),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

// Where a piece is placed, or where a prop stands.
void MovePlace(const Puzzle_Object& object, Vec2 place) {
    Transform& transform =
        object.SlotContainer() ? object.SlotContainer()->Points().front()->ObjectContainer() : object.RootTransform();
    transform.SetPositionXY(place);
}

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
        MovePlace(Find<Puzzle_Object>(moved.path), moved.place);
        EXPECT_THAT(WatchSight(Game()),
                    Contains(AllOf(Field(&SightBreach::path, EndsWith(moved.path)), Field(moved.how, Gt(0.1f)))));
    }
}

// The pullet walks a stretch wider than the band left of the panel: it may pass under the panel, but not out of the
// view.
TEST_F(InSightTest, LetsAWalkerWiderThanTheBandPassUnderThePanelButNotOutOfTheView) {
    const auto pullet = Field(&SightBreach::path, EndsWith("Pullet"));
    Open(LEVEL_TYPE::Chicken);
    MovePlace(Find<Puzzle_Object>("Pullet"), {0.8f, -0.97f});
    EXPECT_THAT(WatchSight(Game()), Not(Contains(AllOf(pullet, Field(&SightBreach::underPanel, Gt(0))))));

    Open(LEVEL_TYPE::Chicken);
    MovePlace(Find<Puzzle_Object>("Pullet"), {-1.2f, -0.97f});
    EXPECT_THAT(WatchSight(Game()), Contains(AllOf(pullet, Field(&SightBreach::outOfView, Gt(0.1f)))));
}

}  // namespace
}  // namespace hayloft
