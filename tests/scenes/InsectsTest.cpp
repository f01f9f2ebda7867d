/*
 * Follows critters along their ways over a bed of vegetables: friends that fly or hop past, and
 * pests that eat. Most tests begin with OpenQuiet, which stops the scene's own generators, and
 * then put a chosen critter on a chosen way with Send. From there they watch its position, the
 * sounds and the number of vegetable stages eaten. A critter that leaves is switched off and not
 * destroyed, so the reference from Send can still be asked whether it has gone. The remaining
 * tests let the generators run and look at the crowd as a whole.
 */
#include <set>

#include "common/ObjectPool.h"
#include "platform/render/LineRenderer.h"
#include "scenes/insects/Insects_Flyers.h"
#include "scenes/insects/Insects_Hoppers.h"
#include "scenes/insects/Insects_Insect_Bug.h"
#include "scenes/insects/Insects_Insect_Caterpillar.h"
#include "scenes/insects/Insects_Insect_Snail.h"
#include "scenes/insects/Insects_Insect_SnailLeaf.h"
#include "scenes/insects/Insects_InsectsController.h"
#include "scenes/insects/Insects_VegetablePart.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// The transform's own point, used to measure movement. Presses aimed at a critter's body go to
// MiddleOf instead.
Vec2 PlaceOf(const Component& thing) {
    return thing.GetTransform().Position();
}

// The middle of what a finger can hit. It throws when the thing has no hit bounds at that moment.
Vec2 MiddleOf(const Puzzle_Object& thing) {
    return thing.GetTouchObject().HitBounds().value().Center();
}

class InsectsTest : public PuzzleSceneTest {
protected:
    // A planted bed that only the test sends critters to.
    void OpenQuiet() {
        OpenSolved(LEVEL_TYPE::Insects);
        LetAllLeave();
    }

    void LetAllLeave() {
        // The generators have to stop before the wait, or new critters could keep coming and the
        // bed might never be empty. Sounds are forgotten last, so a test counts from zero.
        for (const char* generator : {"OnGeneration_Good", "OnGeneration_Bad"}) Critters().StopRoutine(generator);
        Game().WaitUntil([] { return All<Insects_Insect>().empty(); }, "the last critter to leave", 60);
        ForgetSounds();
    }

    static Insects_InsectsController& Critters() { return First<Insects_InsectsController>(); }

    template <class Kind>
    static Kind& Send(std::string_view wayPath) {
        // Anything not derived from Insects_Eater is a friend. This decides both which prefab list
        // of the way is searched and which pool supplies the critter.
        constexpr bool kIsFriend = !std::is_base_of_v<Insects_Eater, Kind>;
        auto& way = Find<Insects_InsectWay>(wayPath);
        for (const Insects_Insect* prefab : *way.GetInsectPrefabs(kIsFriend)) {
            // The cast gives null for other kinds, so the first prefab of the wanted kind is
            // taken.
            if (!dynamic_cast<const Kind*>(prefab)) continue;
            Insects_Insect* critter = Critters().GetInsect(Find<ObjectPool>(kIsFriend ? "Friends" : "Pests"), *prefab);
            critter->Play(&way, Critters().GetRow(&way));
            // Casting to a reference throws if the pool handed back another kind, so a caller
            // never gets the wrong critter.
            return dynamic_cast<Kind&>(*critter);
        }
        throw StepFailure("the way is not for that kind");
    }

    void WaitUntilInView(const Insects_Insect& critter) {
        // The limit on height matters for those that come down from above, which can be within the
        // sides of the view before they can be seen.
        const auto isInView = [&] { return std::abs(MiddleOf(critter).x) < 1.1f && MiddleOf(critter).y < 0.9f; };
        Game().WaitUntil(isInView, "the critter to come");
    }

    void WaitUntilGone(const Component& thing, float seconds = 40) {
        Game().WaitUntil([&] { return !thing.Object().IsActive(); }, "it to leave", seconds);
    }

    // The signed distance covered along x in 0.2 s: negative to the left, zero when standing.
    // Measuring takes game time, and two results of opposite sign mean that the critter has
    // turned.
    float Heading(const Insects_Insect& critter) {
        const float from = PlaceOf(critter).x;
        Wait(0.2f);
        return PlaceOf(critter).x - from;
    }

    void ThrowOut(const Insects_Insect& critter) {
        // A short, quick flick up and to the right: about 0.42 units in 0.15 s. Both points are
        // worked out before the drag begins.
        Game().Drag(MiddleOf(critter), MiddleOf(critter) + Vec2(0.3f, 0.3f), 0.15f);
        WaitUntilGone(critter, 3);
    }

    static int StagesEaten() {
        int eaten = 0;
        for (const Insects_Vegetable* vegetable : All<Insects_Vegetable>()) {
            for (const Insects_VegetablePart* part :
                 vegetable->Object().GetComponentsInChildren<Insects_VegetablePart>()) {
                // Parts are eaten from the first on, so the count for a vegetable stops at the
                // first one still active. With two gone and two left it adds 2.
                if (part->Object().IsActive()) break;
                ++eaten;
            }
        }
        return eaten;
    }
};

TEST_F(InsectsTest, ARandomSixOfTheVegetablesFillTheGrid) {
    std::set<std::string> kinds;
    for (const std::uint32_t seed : {1, 2}) {
        OpenSolved(LEVEL_TYPE::Insects, kTablet, seed);
        std::vector<Vec3> places;
        for (const Insects_Vegetable* vegetable : All<Insects_Vegetable>()) {
            kinds.insert(vegetable->Object().Name());
            places.push_back(vegetable->RootTransform().Position());
        }
        EXPECT_THAT(places, SizeIs(6));
        // Three columns in two rows make six places. As there are exactly six vegetables, finding
        // one at each place also shows that no two share one. The lower row has the smaller z.
        for (const float x : {-0.41f, 0.0f, 0.41f}) {
            EXPECT_THAT(places, Contains(IsNear(Vec3(x, 0.36f, -1))));
            EXPECT_THAT(places, Contains(IsNear(Vec3(x, -0.36f, -2))));
        }
    }
    // One seed plants six, so more than six names over two seeds means that the choice differs
    // between them.
    EXPECT_GT(kinds.size(), 6u);
}

TEST_F(InsectsTest, PestsWaitForThePuzzleAndAllNineKindsStillComeAfterTenMinutes) {
    Open(LEVEL_TYPE::Insects);
    Wait(20);
    // Friends come even before the puzzle is solved; pests don't.
    EXPECT_FALSE(All<Insects_Insect>().empty());
    EXPECT_THAT(All<Insects_Eater>(), IsEmpty());

    Do("solve wait:600");
    // All six vegetables have lost all four of their stages.
    EXPECT_EQ(StagesEaten(), 6 * 4);
    // Gathered only from here on, when there is nothing left to eat, so pests have to keep coming
    // to a bare bed for all nine kinds to be seen.
    std::set<const TypeInfo*> kinds;
    for (int second = 0; second < 200; ++second) {
        Wait(1);
        for (const Insects_Insect* critter : All<Insects_Insect>()) kinds.insert(&critter->GetType());
        // Checked at every look: a way carries one critter at a time, there is one bee at most in
        // the whole scene, and one snail at most on the upper terrace.
        for (const Insects_InsectWay* way : All<Insects_InsectWay>()) ASSERT_LE(way->Count(), 1);
        ASSERT_LE(All<Insects_Insect_Bee>().size(), 1u);
        ASSERT_LE(All<Insects_Insect_Snail>("UpperTerrace").size(), 1u);
    }
    EXPECT_THAT(kinds, SizeIs(9));
}

TEST_F(InsectsTest, TheMonkeyLeavesNothingStuck) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        OpenSolved(LEVEL_TYPE::Insects, kTablet, seed);
        Do("monkey:120");
        // A critter left stuck by the monkey would not leave, and the wait in here would time out.
        LetAllLeave();
        EXPECT_THAT(All<Insects_Insect_SnailLeaf>(), IsEmpty());
    }
}

TEST_F(InsectsTest, FlyersTurnBackAtEveryTap) {
    OpenQuiet();
    const auto turnTwice = [&](const Insects_Insect& flyer) {
        WaitUntilInView(flyer);
        Wait(1);
        for (int tap = 0; tap < 2; ++tap) {
            const float before = Heading(flyer);
            Game().Tap(MiddleOf(flyer));
            // The direction is measured afresh before each tap, so the product is negative only if
            // this very tap turned the flyer: 0.1 before and -0.1 after give -0.01.
            EXPECT_LT(before * Heading(flyer), 0) << flyer.Object().Name();
        }
        WaitUntilGone(flyer);
    };
    turnTwice(Send<Insects_Insect_Bee>("Air/High"));
    turnTwice(Send<Insects_Insect_Butterfly>("Air/High"));
    turnTwice(Send<Insects_Insect_Bird>("Air/Low"));
    // A tap turns a flyer round but doesn't make it fall as a throw does.
    EXPECT_FALSE(Heard(SOUND_TYPE::Common_fall));
}

TEST_F(InsectsTest, FlyersKeepBelowTheButtons) {
    constexpr float kUnderNext = 0.55f;
    Open(LEVEL_TYPE::Insects);
    // Starts below zero, so the first check after the loop also fails if no flyer was ever seen.
    float highest = -1;
    for (int look = 0; look < 600; ++look) {
        Wait(0.5f);
        for (const Insects_Flyer* flyer : All<Insects_Flyer>()) {
            // Flyers farther out to the sides are left out of the measure. The 600 looks, half a
            // second apart, cover five minutes.
            if (std::abs(MiddleOf(*flyer).x) < 1.33f) highest = std::max(highest, MiddleOf(*flyer).y);
        }
    }
    EXPECT_GT(highest, 0);
    EXPECT_LT(highest, kUnderNext);
}

TEST_F(InsectsTest, HoppersHopRestAndRunBack) {
    OpenQuiet();
    const auto hop = [&](const Insects_Insect& hopper, SOUND_TYPE voice) {
        WaitUntilInView(hopper);
        const float before = Heading(hopper);
        Game().Tap(MiddleOf(hopper));
        Wait(0.8f);
        // The second tap comes 0.8 s after the first, while the hopper rests. It must neither set
        // it moving nor make it call again.
        Game().Tap(MiddleOf(hopper));
        EXPECT_EQ(Heading(hopper), 0);
        EXPECT_EQ(TimesHeard(voice), 1);
        Wait(0.8f);
        // About 1.8 s after the first tap the rest is over and it runs back the way it came.
        EXPECT_LT(before * Heading(hopper), 0);
        WaitUntilGone(hopper);
    };
    hop(Send<Insects_Insect_Chick>("Path"), SOUND_TYPE::Animals_chik_tap);
    hop(Send<Insects_Insect_Hedgehog>("Path"), SOUND_TYPE::Animals_hedgehog_tap);
}

TEST_F(InsectsTest, EachPestTakesItsBitesAndEatsOneStage) {
    OpenQuiet();
    const auto bitesOf = [&](const Insects_Insect& pest) {
        // The pest has been sent by now, but no game time has passed since, so none of its bites
        // can be missed. The kinds differ in their number of bites, yet a whole meal costs one
        // stage.
        const int before = StagesEaten();
        ForgetSounds();
        WaitUntilGone(pest);
        EXPECT_EQ(StagesEaten(), before + 1);
        return TimesHeard(SOUND_TYPE::Animals_girl_boy_bug_eat);
    };
    EXPECT_EQ(bitesOf(Send<Insects_Insect_Worm>("UpperTerrace/Inner")), 6);
    EXPECT_EQ(bitesOf(Send<Insects_Insect_Snail>("UpperTerrace/Inner")), 2);
    EXPECT_EQ(bitesOf(Send<Insects_Insect_Caterpillar>("LowerTerrace/Inner")), 4);
    EXPECT_THAT(All<Insects_Insect_SnailLeaf>(), IsEmpty());
}

TEST_F(InsectsTest, ThrownCrittersEatNothingAndFreeTheirWay) {
    OpenQuiet();
    const auto throwWhenInView = [&](const Insects_Insect& critter) {
        WaitUntilInView(critter);
        // It may have had a meal at the very edge of the view.
        const int eaten = StagesEaten();
        ThrowOut(critter);
        EXPECT_EQ(StagesEaten(), eaten);
    };
    throwWhenInView(Send<Insects_Insect_Bug>("LowerTerrace/Outer"));
    throwWhenInView(Send<Insects_Insect_Worm>("LowerTerrace/Outer"));
    // The worm was sent along the same way as the bug before it, and the way counts as empty again
    // after both throws.
    EXPECT_EQ(Find<Insects_InsectWay>("LowerTerrace/Outer").Count(), 0);

    const int before = StagesEaten();
    const auto& caterpillar = Send<Insects_Insect_Caterpillar>("LowerTerrace/Inner");
    // The caterpillar comes down on a thread, so its height tells how far it has got, and it is
    // caught before it reaches its meal.
    Game().WaitUntil([&] { return PlaceOf(caterpillar).y < 0.3f; }, "the descent");
    const LineRenderer& thread = First<LineRenderer>("Inner");
    EXPECT_TRUE(thread.IsLive());
    EXPECT_GT(thread.Bounds().Max().y, 1);
    Game().Down(0, MiddleOf(caterpillar));
    Wait(4);
    // Catching it cuts the thread. Four seconds later it is still above zero, held by the finger
    // instead of going on down.
    EXPECT_FALSE(thread.IsLive());
    EXPECT_GT(PlaceOf(caterpillar).y, 0);
    Release();
    WaitUntilGone(caterpillar, 3);

    // One fall each for the bug, the worm and the caterpillar.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_fall), 3);
    EXPECT_EQ(StagesEaten(), before);
}

TEST_F(InsectsTest, TheSnailIsPeeledLeafByLeafAndThenStaysInTheHand) {
    OpenQuiet();
    const auto& snail = Send<Insects_Insect_Snail>("LowerTerrace/Inner");
    // Asked for again at each use, because a peeled leaf is no longer among the snail's children.
    // That is what ends the loop below.
    const auto leaves = [&] { return snail.Object().GetComponentsInChildren<Insects_Insect_SnailLeaf>(); };
    ASSERT_FALSE(leaves().empty());
    Game().WaitUntil([&] { return std::abs(MiddleOf(snail).x) < 1.3f; }, "the snail to come");
    while (!leaves().empty()) {
        const Insects_Insect_SnailLeaf& leaf = *leaves().back();
        Game().Down(0, PlaceOf(leaf));
        // The press needs a frame to be handled before the hand can be asked what it holds.
        Game().Frame();
        // The finger must get the leaf and not the snail beneath it. Stopping here on a mismatch
        // also keeps the loop from going on with the same leaf.
        ASSERT_EQ(Held(), &leaf.GetTouchObject());
        Release();
    }

    // Waiting for the first bite means that the bare snail is picked up in the middle of its meal.
    Game().WaitUntil([&] { return Heard(SOUND_TYPE::Animals_girl_boy_bug_eat); }, "its meal");
    Game().Down(0, MiddleOf(snail));
    Wait(4);
    EXPECT_EQ(Held(), &snail.GetTouchObject());
    // A snail without leaves stays under the finger for the full four seconds and doesn't crawl
    // on.
    EXPECT_EQ(Heading(snail), 0);
    Release();
    WaitUntilGone(snail, 3);
    EXPECT_THAT(All<Insects_Insect_SnailLeaf>(), IsEmpty());
}

TEST_F(InsectsTest, AVegetableAnswersUntilItIsEatenUpAndThenStaysEatenUp) {
    OpenQuiet();
    auto& vegetable = First<Insects_Vegetable>();
    // Near enough to the end for the meals below to finish it.
    vegetable.SetPart(3);
    // Read before the vegetable is eaten up, since MiddleOf throws for a thing without hit bounds.
    const Vec2 place = MiddleOf(vegetable);
    Game().Tap(place);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_bell), 1);

    // Two pests finish their bites, one just after the other.
    vegetable.SetEat();
    // A second meal after the last stage must be harmless and leave the vegetable eaten up.
    vegetable.SetEat();
    EXPECT_TRUE(vegetable.IsEatingComplete());
    Game().Tap(place);
    // Still the one bell from before: an eaten vegetable doesn't answer.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_bell), 1);

    Tap("LowerGrass");
    EXPECT_TRUE(Heard(SOUND_TYPE::Common_grass));
}

}  // namespace
}  // namespace hayloft
