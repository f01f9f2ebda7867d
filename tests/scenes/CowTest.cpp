/*
 * Plays the solved cow scene through drags and taps and checks what the animals, buckets and
 * flowers do in answer. The fixture opens the scene in its constructor, so a test starts from a
 * solved scene and reopens it only to choose another seed. The main path runs from food to udder
 * to milk bucket to cat: Feed drives the bites, taps on the cow turn a full udder into milk, and
 * AmountIn reads how much a bucket holds. Sounds serve as counters, so a test clears them first
 * when earlier play could have made the same sound.
 */
#include <set>

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "puzzle/eating/Puzzle_EatingPiece_PluginProgress.h"
#include "scenes/cow/Cow_CowUdder.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::AllOf;
using testing::FloatNear;
using testing::Ge;
using testing::Le;

class CowTest : public PuzzleSceneTest {
protected:
    CowTest() { OpenSolved(LEVEL_TYPE::Cow); }

    // Three bites.
    void Feed(std::string_view food, std::string_view mouth = "Cow/Mouth") {
        Carry(food, mouth);
        // The finger stays down at the mouth until the food is gone from it, so the wait ends by
        // itself after the last bite and fails if the food is not eaten up within five seconds.
        // Release then lifts an empty finger.
        Game().WaitUntil([] { return !Held(); }, "the last bite", 5);
        Release();
        Wait(1);
    }

    void FillUdder() {
        // Three foods of three bites make the nine that fill the udder.
        for (const char* food : {"Poppy", "Manger", "VeggiesBucket"}) Feed(food);
    }

    static float UdderScale() { return Find<Transform>("Udder").LocalScale().x; }
    static float AmountIn(std::string_view bucket) {
        return Find<Puzzle_EatingPiece_PluginProgress>(bucket).ProgressTo();
    }
};

TEST_F(CowTest, NineBitesFillTheUdderFiveTapsMilkItAndTheCatDrinks) {
    FillUdder();
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_cow_eat), 9);
    Feed("Daisy");
    // The size is read after a fourth meal, so 1.36 has to hold with twelve bites offered, not
    // just nine.
    EXPECT_THAT(UdderScale(), FloatNear(1.36f, 1e-3f));

    for (int tap = 1; tap <= 5; ++tap) {
        Tap("Cow");
        Wait(0.3f);
        // A tap milks a fifth of the bucket: the third leaves 0.2 * 3 = 0.6, and the fifth fills
        // it to 1.
        EXPECT_FLOAT_EQ(AmountIn("MilkBucket"), 0.2f * tap);
    }
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_cow_tap));
    // The udder is empty by now, so a sixth tap brings her ordinary answer and the milk count
    // stays at five.
    Tap("Cow");
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_cow_milk), 5);
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_cow_tap));

    const Vec2 home = PositionOf("MilkBucket");
    // Not from a bucket held over her face, which would hide it, but at her front paws, below her chin.
    Carry("MilkBucket", "Sun");
    // The bucket is still in the hand. At the mouth's own position the cat doesn't drink; she does
    // at the middle of the mouth's collider, which is a different point.
    CarryTo(PositionOf("Cat/Mouth"));
    Wait(1);
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_cat_eat));
    CarryTo(Find<Collider2D>("Cat/Mouth").Bounds().Center());
    Wait(7);
    Release();
    EXPECT_EQ(AmountIn("MilkBucket"), 0);
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_cat_happy));
    EXPECT_THAT(PositionOf("MilkBucket"), IsNear(home));

    // Milking has brought the udder back to its resting size, and it can be filled a second time.
    EXPECT_FLOAT_EQ(UdderScale(), 1);
    FillUdder();
    EXPECT_TRUE(Find<Cow_CowUdder>("Udder").IsFull());
}

TEST_F(CowTest, MilkIsLostWhileTheBucketIsHeld) {
    FillUdder();
    // The bucket isn't released before the tap, so the milk comes while the bucket is away from
    // its place and none lands in it.
    Carry("MilkBucket", "Sun");
    Tap("Cow");
    EXPECT_TRUE(Heard(SOUND_TYPE::Common_cow_milk));
    EXPECT_EQ(AmountIn("MilkBucket"), 0);
}

TEST_F(CowTest, SheStillGivesMilkAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        OpenSolved(LEVEL_TYPE::Cow, kTablet, seed);
        Do("monkey:120 wait:6");
        FillUdder();
        // The monkey may already have milked her, so those sounds are dropped and only the tap
        // below can satisfy the check.
        ForgetSounds();
        Tap("Cow");
        EXPECT_TRUE(Heard(SOUND_TYPE::Common_cow_milk)) << "seed " << seed;
    }
}

TEST_F(CowTest, WaterIsFetchedFromThePoolAndDrunkInOneDrag) {
    // An empty bucket at her mouth gives no drink. The same drag then goes on to the pool and
    // back, with no release in between.
    Carry("WaterBucket", "Cow/Mouth");
    Wait(1);
    EXPECT_EQ(AmountIn("WaterBucket"), 0);
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_cow_drink));

    CarryTo(PositionOf("Pool"));
    Wait(0.2f);
    EXPECT_EQ(AmountIn("WaterBucket"), 1);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_cow_bucket), 1);

    CarryTo(PositionOf("Cow/Mouth"));
    Wait(7);
    EXPECT_EQ(AmountIn("WaterBucket"), 0);
    // One full bucket is five drinks.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_cow_drink), 5);
}

// She faces left, so what is held up to her mouth by its eaten end stays out in front of her face.
TEST_F(CowTest, HayAndEveryVegetableAreHeldByTheEndThatSheBites) {
    // The seed decides which vegetable comes out of the bucket, so kinds are gathered over eight
    // seeds. Comparing whole sets also catches a kind that isn't expected.
    std::set<std::string> kinds;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        OpenSolved(LEVEL_TYPE::Cow, kTablet, seed);
        for (const char* source : {"Manger", "VeggiesBucket"}) {
            const Vec2 finger = CenterOf(source);
            GrabAt(finger);
            ASSERT_TRUE(Held()) << source;
            SceneObject& food = Held()->Object();
            kinds.insert(food.Name());
            // The first eating piece has to lie right under the finger, while the middle of the
            // whole food lies at least 0.05 to the left of it, on the side she faces.
            EXPECT_THAT(Vec2(food.GetComponentsInChildren<Puzzle_EatingPiece>().at(0)->GetTransform().Position()),
                        IsNear(finger))
                << food.Name();
            EXPECT_LT(Held()->HitBounds().value().Center().x, finger.x - 0.05f) << food.Name();
            Release();
            Wait(1);
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Hay", "Carrot", "Cabbage", "Beet"}));
}

TEST_F(CowTest, EatenAndDroppedFlowersGrowAgainWhole) {
    const Vec2 poppy = PositionOf("Poppy");
    const Vec2 daisy = PositionOf("Daisy");
    Feed("Poppy", "Bull/Mouth");
    // The daisy is let go after a second and a half at the mouth, whereas Feed holds the poppy
    // there until it is gone.
    Carry("Daisy", "Bull/Mouth");
    Wait(1.5f);
    Release();
    Wait(6);
    EXPECT_THAT(PositionOf("Poppy"), IsNear(poppy));
    EXPECT_THAT(PositionOf("Daisy"), IsNear(daisy));

    ForgetSounds();
    Feed("Poppy");
    Feed("Daisy");
    // Three bites from each flower make six, so a flower that grew back with bites missing would
    // fall short.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_cow_eat), 6);
}

TEST_F(CowTest, TheBeetleRunsAndTheDuckSwimsWithinTheirRanges) {
    const Vec2 duck = PositionOf("Duck");
    float farthestSwim = 0;
    for (int run = 0; run < 8; ++run) {
        const Vec2 from = PositionOf("Beetle");
        Tap("Beetle");
        Wait(2.5f);
        EXPECT_GT(std::abs(PositionOf("Beetle").x - from.x), 0.1f);
        EXPECT_THAT(PositionOf("Beetle").x, AllOf(Ge(0.75f), Le(1.2f)));
        EXPECT_FLOAT_EQ(PositionOf("Beetle").y, from.y);
        EXPECT_THAT(PositionOf("Duck").x, AllOf(Ge(1), Le(1.2f)));
        // The duck may be near its starting point at one look, so the farthest of eight looks is
        // what has to show that it swims.
        farthestSwim = std::max(farthestSwim, std::abs(PositionOf("Duck").x - duck.x));
    }
    EXPECT_GT(farthestSwim, 0.04f);
}

TEST_F(CowTest, TheMouseFinishesItsHopThoughTappedAgainAndLeavesItsShadowDownAndSmaller) {
    const Vec2 ground = PositionOf("Mouse/Art");
    const auto shadowWidth = [] { return Find<SpriteRenderer>("Mouse/Shadow").Bounds().Size().x; };
    const float restWidth = shadowWidth();
    Tap("Mouse");
    Wait(0.2f);
    EXPECT_GT(PositionOf("Mouse/Art").y, ground.y + 0.1f);
    // At rest the art stands on the same point as its shadow, so one recorded position serves for
    // both.
    EXPECT_THAT(PositionOf("Mouse/Shadow"), IsNear(ground));
    EXPECT_LT(shadowWidth(), 0.9f * restWidth);
    // This tap comes 0.2 s into the hop. The mouse must be down 0.3 s later, which it would not be
    // if the tap started the hop afresh.
    Tap("Mouse");
    Wait(0.3f);
    EXPECT_THAT(PositionOf("Mouse/Art"), IsNear(ground));
    EXPECT_FLOAT_EQ(shadowWidth(), restWidth);
}

}  // namespace

}  // namespace hayloft
