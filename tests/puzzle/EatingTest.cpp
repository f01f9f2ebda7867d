/*
 * Feeds the pasture's animals by touch and checks what the eater, the food and the finger do. The
 * fixture solves the puzzle first and then records each of the cow's bites, so a test holds food
 * to a mouth, waits for a number of bites and compares animation, touchability and place. A finger
 * often stays down from one step to the next, and later slides carry on from that hold. The amount
 * test at the end builds a small world of its own and drives one piece by direct calls.
 */
#include "puzzle/PastureTest.h"
#include "puzzle/eating/Puzzle_EatingFood.h"
#include "puzzle/eating/Puzzle_EatingPiece_PluginProgress.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

using testing::ElementsAre;

class EatingTest : public PastureTest {
protected:
    EatingTest() {
        OpenSolved();
        // A bite that took nothing arrives with a null piece and is recorded as false. The handler
        // can go in only after OpenSolved, which launches the scene that the cow belongs to.
        Named("Cow").GetPlugin<Puzzle_ObjectPlugin_Eating>()->OnPluginEating_BiteComplete =
            [this](Puzzle_EatingPiece* piece) { _bites.push_back(piece != nullptr); };
    }

    // The mouth is where the eater's collision plugin sits, which need not be the middle of the
    // animal.
    static Vec2 Mouth(std::string_view eater) {
        return Named(eater).GetPlugin<Puzzle_ObjectPlugin_Collision>()->GetTransform().Position();
    }
    static bool CanBePressed(std::string_view name) {
        return TouchController::instance->CanBePressed(Named(name).GetTouchObject());
    }

    // Leaves the finger down, so the caller can slide the food on, drop it, or keep it there for
    // further bites.
    void HoldToMouth(std::string_view source, std::string_view eater, int finger = 0) {
        Game().Down(finger, Middle(source));
        Game().Frame();
        Game().Slide(finger, Mouth(eater), 0.2f);
        Game().Wait(0.1f);
    }

    // The count runs from the start of the test and is not reset, so a second meal of three bites
    // waits for six.
    void WaitForBites(size_t count) {
        Game().WaitUntil([&] { return _bites.size() >= count; }, "the bites");
    }

    // Whether each of the cow's bites took anything.
    std::vector<bool> _bites;
};

TEST_F(EatingTest, AFlowerIsEatenBiteByBiteAndRegrowsInItsPlaceWhateverTheFingerDoes) {
    const Vec2 home = Place("Daisy");
    HoldToMouth("Daisy", "Cow");
    EXPECT_EQ(Playing("Cow"), "eat");
    EXPECT_FALSE(CanBePressed("Cow"));
    WaitForBites(3);
    EXPECT_THAT(_bites, ElementsAre(true, true, true));
    EXPECT_EQ(Playing("Cow"), "happy");
    EXPECT_TRUE(CanBePressed("Cow"));

    // The finger that fed the cow is still down here. Six seconds after its release the daisy has
    // to be back, and a second meal takes the total from three bites to six.
    Game().Slide(0, {-1, 0.9f}, 0.2f);
    Drop(0, 6);
    EXPECT_THAT(Place("Daisy"), IsNear(home));
    HoldToMouth("Daisy", "Cow");
    WaitForBites(6);
}

TEST_F(EatingTest, AThrownFlowerLeavesTheViewAndRegrows) {
    const Vec2 home = Place("Daisy");
    Game().Drag(Middle("Daisy"), {0.3f, 0}, 0.4f);
    Game().Wait(0.2f);
    // The finger stopped at x 0.3, so a flower left of 0.25 has gone on by itself after the
    // release.
    EXPECT_LT(Place("Daisy").x, 0.25f);
    EXPECT_FALSE(CanBePressed("Daisy"));
    Game().Wait(7.5f);
    EXPECT_THAT(Place("Daisy"), IsNear(home));
    EXPECT_THAT(Named("Daisy").GetObjectSize().GetObjectPosition(0, 0), IsNear(Middle("Daisy")));
    // DeltaAngle makes a full turn count as zero, so a flower that spun in flight passes if it
    // stands upright again.
    EXPECT_NEAR(DeltaAngle(Named("Daisy").GetTransform().Angle(), 0), 0, 1e-3f);
    EXPECT_TRUE(CanBePressed("Daisy"));
}

TEST_F(EatingTest, ABiteThatComesToNothingLeavesTheEaterIdleAndTouchable) {
    HoldToMouth("Daisy", "Cow");
    // The flower is pulled away before the bite is over, so the bite is reported but has taken
    // nothing.
    Game().Slide(0, {1, 0.5f}, 0.1f);
    WaitForBites(1);
    EXPECT_EQ(Playing("Cow"), "idle");

    Game().Slide(0, Mouth("Cow"), 0.1f);
    Game().Slide(0, {1, 0.5f}, 0.1f);
    ASSERT_EQ(Playing("Cow"), "eat");
    // This time the bite is still under way when other keys replace the eating animation. It must
    // be reported as false all the same, or the cow would stay untouchable.
    Named("Cow").PluginSkeleton()->Play({"tap", "idle"});
    Game().Frame();
    EXPECT_THAT(_bites, ElementsAre(false, false));
    EXPECT_TRUE(CanBePressed("Cow"));
}

TEST_F(EatingTest, AnEaterTakesOnlyItsOwnKindsOfFood) {
    bool isEatenUp = false;
    Named("Carrot").GetPlugin<Puzzle_ObjectPlugin_Food>()->OnObjectPlugin_EatingComplete = [&](auto*) {
        isEatenUp = true;
    };
    HoldToMouth("Carrot", "Cow");
    EXPECT_EQ(Playing("Cow"), "idle");
    // The same finger carries the carrot on from the cow, who ignored it, to the pig, who eats it
    // up.
    Game().Slide(0, Mouth("Pig"), 0.2f);
    Game().WaitUntil([&] { return isEatenUp; }, "the last bite");
    // The finger has not been lifted, yet nothing may count as held once the food is gone.
    EXPECT_EQ(TouchController::instance->GetTouchObjectsCount(), 0);
}

TEST_F(EatingTest, PooledFoodComesBackWholeAndFollowsOnlyItsNewFinger) {
    HoldToMouth("Tree", "Cow");
    Puzzle_EatingFood& apple = First<Puzzle_EatingFood>();
    WaitForBites(3);
    EXPECT_FALSE(apple.Object().IsActive());

    // Finger 0 is still down from the first apple while finger 1 fetches the next. Both then move,
    // and the apple must end at finger 1's (-0.5, 0.7), not at finger 0's (1, 0).
    Do("down:1,-0.85,0.4 move:1,-0.5,0.7+move:0,1,0 wait:0.1");
    // The pool hands out the same object again, so its bites have to be cleared for the new use.
    ASSERT_THAT(All<Puzzle_EatingFood>(), ElementsAre(&apple));
    EXPECT_EQ(apple.BiteCount(), 0);
    EXPECT_THAT(apple.GetTransform().Position(), IsNear(Vec2(-0.5f, 0.7f)));
    Do("wait:0.2 up:1 wait:0.5");
    // Dropped food stays for a moment: it is still there half a second after the release and gone
    // after 1.2 seconds.
    EXPECT_TRUE(apple.Object().IsActive());
    Game().Wait(0.7f);
    EXPECT_FALSE(apple.Object().IsActive());
}

using AmountTest = WorldTest;

TEST_F(AmountTest, ProgressStaysBetweenEmptyAndFullAndReportsEachBiteOnce) {
    Build(R"({
      "components": {"CircleCollider2D": {}, "Puzzle_EatingPiece": {"_plugins": ["Milk"]}},
      "children": {
        "Milk": {"components": {"Puzzle_EatingPiece_PluginProgress": {"_pointMin": "Empty", "_pointMax": "Full", "_initProgress": 0.5}}},
        "Empty": {"scale": 0.5}, "Full": {"position": [0, 2]}
      }})");
    auto& piece = Find<Puzzle_EatingPiece>();
    std::string told;
    piece.OnEatingPiece_Bite = [&](auto*) { told += "bite "; };
    piece.OnEatingPiece_EatComplete = [&](auto*) { told += "done"; };
    piece.Init(true);
    // Half progress lies midway between the two points: position 0 to 2 gives 1, and scale 0.5 to
    // 1 gives 0.75.
    EXPECT_THAT(Find<Transform>("Milk").LocalPosition(), IsNear(Vec2(0, 1)));
    EXPECT_FLOAT_EQ(Find<Transform>("Milk").LocalScale().x, 0.75f);

    // The third bite empties the piece, so the fourth call must report neither a bite nor a second
    // completion.
    for (int i = 0; i < 4; ++i) piece.SetDecrease();
    EXPECT_EQ(told, "bite bite bite done");
    // ReInit does not refill a piece that was eaten up; the increases below do that, and progress
    // stops at exactly 1.
    piece.ReInit();
    EXPECT_TRUE(piece.IsComplete());

    for (int i = 0; i < 7; ++i) piece.SetIncrease();
    Run(0.3f);
    EXPECT_FALSE(piece.IsComplete());
    EXPECT_EQ(piece.GetPlugin<Puzzle_EatingPiece_PluginProgress>()->Progress(), 1);
}

}  // namespace
}  // namespace hayloft
