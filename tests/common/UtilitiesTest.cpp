/*
 * Covers three small helpers that have nothing in common but their size: random picks, a chain of
 * actions and the frame rate overlay.
 */
#include <set>

#include "common/ActionsController.h"
#include "common/Helper.h"
#include "platform/render/Labels.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using UtilitiesTest = WorldTest;

TEST_F(UtilitiesTest, RandomSubsetsAreDistinctAndReachEveryOrder) {
    // The upper bound is excluded, so two of 3, 4 and 5 in either order make 3 * 2 = 6 lists.
    // Asking for more than there are gives all three, and reversed bounds give none.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Helper::GetListIntRnd(3, 6, 2));
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}}));
    EXPECT_THAT(Helper::GetListIntRnd(3, 6, 10), testing::UnorderedElementsAre(3, 4, 5));
    EXPECT_THAT(Helper::GetListIntRnd(5, 2, 1), testing::IsEmpty());
    EXPECT_EQ(Helper::GetListRnd(std::vector<std::string>()), "");
}

TEST_F(UtilitiesTest, ActionsFollowEachOtherAndEndOnce) {
    Build(R"({"components": {"ActionsController": {"_actions": ["A", "B"]}},
              "children": {"A": {"components": {"ActionMain": {}}}, "B": {"components": {"ActionMain": {}}}}})");
    auto& actions = Find<ActionsController>();
    int ends = 0;
    actions.Init([&] { ++ends; });
    // With a callback of its own, the action's completion calls that and leaves the chain where it
    // is.
    actions.Play(0, [] {});
    actions.Complete();
    EXPECT_EQ(actions.CurActionId(), 0) << "a callback takes the place of going on";

    actions.Play();
    actions.Complete();
    EXPECT_EQ(actions.CurAction(), &Find<ActionMain>("B"));
    EXPECT_EQ(ends, 0);
    actions.Complete();
    EXPECT_EQ(ends, 1);
    // There is no sixth action, and asking for it must not count as reaching the end again.
    actions.Play(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(UtilitiesTest, TheOverlaySettlesOnTheFrameRate) {
    Build(R"({"components": {"FPSDisplay": {}}})");
    // A hundred steps of 0.02 seconds are 2 seconds, enough for the display to settle at 1 / 0.02
    // = 50.
    for (int frame = 0; frame < 100; ++frame) World::Current().Step(0.02f);
    EXPECT_THAT(World::Get<Labels>().Shown(),
                testing::ElementsAre(testing::Field(&Labels::Label::text, "50 fps (20.0 ms )")));
}

}  // namespace
}  // namespace hayloft
