/*
 * Plays the solved scarecrow scene and checks the bucket that turns seeds into products, the crow
 * and the hen that flee from the scarecrow, and the mill. Harvest carries seeds from a plant to
 * the bucket, where the fifth one fills it; the heap then sinks back and AwaitProduct waits for
 * what comes out. The crow is followed through its state, which AwaitCrow polls with a time limit.
 * One test calls the bucket directly, because it needs seeds to arrive at moments that dragging
 * could not hit reliably.
 */
#include <set>

#include "scenes/scarecrow/Scarecrow_Bird.h"
#include "scenes/scarecrow/Scarecrow_Bucket.h"
#include "scenes/scarecrow/Scarecrow_BucketSeedshill.h"
#include "scenes/scarecrow/Scarecrow_Seed.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using BIRD_STATE = Scarecrow_Bird::BIRD_STATE;
using testing::FloatNear;

class ScarecrowTest : public PuzzleSceneTest {
protected:
    ScarecrowTest() { OpenSolved(LEVEL_TYPE::Scarecrow); }

    void Harvest(std::string_view source, int count = 1) {
        for (int seed = 0; seed < count; ++seed) {
            Grab(source);
            // The seed need not be in hand at the moment of the touch, and moving off before it is
            // would carry nothing to the bucket.
            Game().WaitUntil([] { return Held() != nullptr; }, "a seed", 1);
            CarryTo(CenterOf("Bucket"));
            Release();
            Wait(0.3f);
        }
    }

    // The one that is out, or the empty text.
    static std::string Product() {
        // If two products were out at once, the earlier in this list would be reported.
        for (const char* name : {"Bread", "Bun", "Oil", "Pretzel", "Pancakes", "Biscuit"}) {
            if (Find(name).IsActive()) return name;
        }
        return "";
    }

    std::string AwaitProduct() {
        Game().WaitUntil([] { return !Product().empty(); }, "a product", 4);
        return Product();
    }

    static bool IsFull() { return Find<Scarecrow_BucketSeedshill>("Heap").IsFull(); }
    static float HeapY() { return Find<Transform>("Heap").LocalPosition().y; }
    static BIRD_STATE CrowState() { return Find<Scarecrow_Bird>("Crow").BirdState(); }

    void AwaitCrow(BIRD_STATE state) {
        Game().WaitUntil([state] { return CrowState() == state; }, "the crow", 12);
    }
};

TEST_F(ScarecrowTest, AHeldEarGivesAGrainAndGrowsAgainButATappedOneStays) {
    Wait(2);
    const Transform& ear = Find<Transform>("Ear4/Grow");
    Tap("Wheat");
    Wait(0.4f);
    EXPECT_EQ(ear.LocalScale().x, 1);
    EXPECT_FALSE(Held());

    Wait(1);
    Grab("Wheat");
    Wait(0.4f);
    EXPECT_EQ(ear.LocalScale().x, 0);
    ASSERT_TRUE(Held());

    // Held() no longer gives the grain after the release, so it is kept here to see that it goes
    // inactive.
    const Ref<TouchObject> grain = Held();
    const float empty = HeapY();
    Release();
    Wait(3);
    EXPECT_FALSE(grain->Object().IsActive());
    // The grain was let go away from the bucket, so it must not count as a seed.
    EXPECT_EQ(HeapY(), empty);
    EXPECT_FLOAT_EQ(ear.LocalScale().x, 1);
}

TEST_F(ScarecrowTest, EveryFiveSeedsMakeAnotherProductWhichOnlyATapInItsWaitSendsAway) {
    const float empty = HeapY();
    std::set<std::string> seen;
    for (int filling = 0; filling < 6; ++filling) {
        Harvest("Wheat", 2);
        Harvest("Sunflower", 2);
        EXPECT_FALSE(IsFull());
        EXPECT_GT(HeapY(), empty);
        // Two and two make four seeds, which raise the heap without filling it; this fifth one
        // completes it.
        Harvest("SmallSunflower");

        const std::string product = AwaitProduct();
        seen.insert(product);
        EXPECT_EQ(HeapY(), empty);
        Wait(0.6f);
        // This tap comes 0.6 seconds after the product appears, which is too early, so the product
        // must still be at the centre 1.2 seconds later. The second tap falls in its wait and
        // sends it away.
        Game().Tap({0, 0});
        Wait(1.2f);
        EXPECT_THAT(PositionOf(product), IsNear(Vec2(0)));
        Game().Tap({0, 0});
        Wait(1.2f);
        EXPECT_EQ(Product(), "");
    }
    // Six fillings and six names, so no product may repeat before the others have had their turn.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ScarecrowTest, AFullBucketRefusesSeedsAndSpinsThoughItIsTapped) {
    Harvest("Sunflower", 5);
    Harvest("Sunflower");
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_fall), 1);
    Wait(1);

    Game().WaitUntil([] { return !IsFull(); }, "the spin", 4);
    // Without this pause the last AwaitProduct could be satisfied by the product of the first
    // filling.
    Wait(6);
    Harvest("Sunflower", 5);
    // Eight taps with 0.15 seconds after each spread over more than a second, so they go on while
    // the full bucket is at work.
    for (int tap = 0; tap < 8; ++tap) {
        Tap("Bucket");
        Wait(0.15f);
    }
    EXPECT_NE(AwaitProduct(), "");
}

TEST_F(ScarecrowTest, LateSeedsGiveNoSecondProductAndLeaveNoHill) {
    const float empty = HeapY();
    auto& bucket = Find<Scarecrow_Bucket>("Bucket");
    for (int seed = 0; seed < 5; ++seed) bucket.SeedAddComplete(Scarecrow_Seed::kGrain);
    Game().WaitUntil([] { return Find<Transform>("Bucket/Grow").LocalAngle() != 0; }, "the spin", 3);
    Wait(0.1f);
    // A sixth seed that arrives 0.1 seconds into the spin must neither start a new heap nor count
    // towards another product.
    bucket.SeedAddComplete(Scarecrow_Seed::kGrain);
    Wait(0.75f);
    // An extra call about 0.85 seconds into the spin; the single bell below shows that it brings
    // out nothing more.
    bucket.ProductCreate();
    Wait(8);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_bell), 1);
    EXPECT_EQ(HeapY(), empty);
}

TEST_F(ScarecrowTest, TheBucketStillWorksAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        OpenSolved(LEVEL_TYPE::Scarecrow, kTablet, seed);
        Do("monkey:120 wait:10");
        ASSERT_FALSE(IsFull()) << "seed " << seed;
        // Seeds may be left in the bucket from before, so the loop stops as soon as it is full:
        // with two inside, three more are enough.
        for (int seeds = 0; seeds < 5 && !IsFull(); ++seeds) Harvest("Wheat");
        EXPECT_NE(AwaitProduct(), "") << "seed " << seed;
    }
}

TEST_F(ScarecrowTest, TheCrowFleesAndReturnsAndOnlyMindsTheScarecrowNearThePerch) {
    AwaitCrow(BIRD_STATE::sit);
    const Vec2 perch = PositionOf("Crow");
    Tap("Scarecrow");
    EXPECT_EQ(CrowState(), BIRD_STATE::fly_away);
    AwaitCrow(BIRD_STATE::fly_sit);
    EXPECT_GT(std::abs(PositionOf("Crow").x), 1.5f);

    // The crow is still far out on its way back, so this tap must leave its state alone. Within
    // 0.35 of the perch the same scare turns it round.
    Tap("Scarecrow");
    EXPECT_EQ(CrowState(), BIRD_STATE::fly_sit);
    Game().WaitUntil([&] { return glm::distance(PositionOf("Crow"), perch) < 0.35f; }, "the approach", 12);
    Game().Tap(PositionOf("Scarecrow") + Vec2(0, 0.3f));
    EXPECT_EQ(CrowState(), BIRD_STATE::fly_away);

    AwaitCrow(BIRD_STATE::sit);
    EXPECT_THAT(PositionOf("Crow"), IsNear(perch));
    Tap("Crow");
    EXPECT_EQ(CrowState(), BIRD_STATE::fly_away);
}

TEST_F(ScarecrowTest, AChickenLandsBeforeItFleesIgnoresTapsWhileScaredAndComesBack) {
    Tap("GingerHen");
    const Vec2 start = PositionOf("GingerHen");
    Tap("Scarecrow");
    // The hen is in the air from the tap on her, so 0.15 seconds after the scare she must not have
    // left her place yet.
    Wait(0.15f);
    EXPECT_THAT(PositionOf("GingerHen"), IsNear(start));
    const float refuge = PositionOf("Track/FarRight").x;
    Game().WaitUntil([&] { return std::abs(PositionOf("GingerHen").x - refuge) < 1e-3f; }, "the refuge", 3.3f);

    ForgetSounds();
    Tap("GingerHen");
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_chiken_tap));
    Wait(16);
    EXPECT_LE(PositionOf("GingerHen").x, PositionOf("Track/End").x);
}

// Its feet keep to the ground as it walks, whatever its speed, and its step quickens only to a brisk one as it flees.
TEST_F(ScarecrowTest, AChickenStepsAsFastAsItWalksAndFleesAtABriskStep) {
    constexpr float kHurried = 0.3f;
    const auto walked = WatchWalk("GingerHen", 400, [&](int step) {
        // The first 250 steps show her walking and the rest of the 400 her flight.
        if (step == 250) Tap("Scarecrow");
    });
    ExpectStridesKeepToTheGround(walked, kHurried);
    std::set<float> walkPaces;
    for (const WalkStep& step : walked) {
        // The faster steps of the flight are left out, or their pace would make a second one in
        // the set even if every walk were alike.
        if (step.speed <= kHurried) walkPaces.insert(step.pace);
    }
    EXPECT_GT(walkPaces.size(), 1u) << "every walk was as fast, which shows nothing of its stride";
}

TEST_F(ScarecrowTest, TheMillTurnsTheOtherWayAfterEveryTap) {
    const auto turn = [this] {
        const float before = Find<Transform>("Sails").LocalAngle();
        Wait(0.5f);
        return DeltaAngle(before, Find<Transform>("Sails").LocalAngle());
    };
    // Each pass measures first and taps afterwards, so the three values belong to no tap, one tap
    // and two taps. Thirty degrees in half a second is 60 a second.
    for (const float degrees : {30.0f, -30.0f, 30.0f}) {
        EXPECT_THAT(turn(), FloatNear(degrees, 2));
        Tap("Mill");
    }
}

}  // namespace

}  // namespace hayloft
