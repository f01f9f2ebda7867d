/*
 * Plays the solved bee level: honey squeezed from a comb into a pot, fresh combs from the house,
 * the swarm and its landings, the calf and the dog. The fixture's Tap and Carry make the bees
 * untouchable before they hand over to the base versions, so tests that mean to touch a bee go
 * around them. Squeeze and BringCombTo include the waits that the boy needs between actions. Many
 * checks count sounds, which shows how often something happened as well as whether it did.
 */
#include "platform/render/SpriteRenderer.h"
#include "scenes/bee/Bee_Bee.h"
#include "scenes/bee/Bee_BeesController.h"
#include "scenes/bee/Bee_BeesLayer.h"
#include "scenes/bee/Bee_BeesPoint.h"
#include "scenes/bee/Bee_Honeycomb.h"
#include "scenes/bee/Bee_House.h"
#include "scenes/bee/Bee_Pot.h"
#include "scenes/bee/Bee_PotHoney.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class BeeTest : public PuzzleSceneTest {
protected:
    BeeTest() { OpenSolved(LEVEL_TYPE::Bee); }

    // A bee that happens to fly past would catch the finger.
    static void KeepBeesOutOfIt() {
        // Reaches only the bees that exist now. More may come out later, so Tap and Carry call
        // this each time.
        for (Bee_Bee* bee : All<Bee_Bee>()) bee->SetTouchable(false);
    }

    void Tap(std::string_view path) {
        KeepBeesOutOfIt();
        PuzzleSceneTest::Tap(path);
    }

    void Carry(std::string_view path, std::string_view onto) {
        KeepBeesOutOfIt();
        PuzzleSceneTest::Carry(path, onto);
    }

    void Squeeze() {
        Tap("Boy");
        // Long enough for the boy to finish, since a tap while he is busy is lost.
        Wait(2.1f);
    }

    void BringCombTo(std::string_view place) {
        Carry("House", place);
        Release();
        Wait(2);
    }

    static int SwarmSize() { return First<Bee_BeesController>().GetCount(); }
    static float HoneyLevel() { return First<Bee_PotHoney>().CurProgress(); }
    static bool HouseHasComb() { return First<Bee_HouseHoneycomb>().IsShownOrShowing(); }
    // Having a point is not enough, because the bee may still be on its way there.
    static bool IsSitting(const Bee_Bee& bee) { return bee.Point() && !bee.IsMove(); }
};

TEST_F(BeeTest, FourSqueezesFillThePotWhichMakesItsTripAndComesBackEmpty) {
    const Vec2 home = PositionOf("Pot");
    const Vec2 hand = PositionOf("Comb");
    for (int potful = 1; potful <= 3; ++potful) {
        for (int squeeze = 1; squeeze <= 4; ++squeeze) {
            Tap("Boy");
            Wait(1);
            // Looked at in mid-pour, one second after the tap; by 2.1 seconds the lid must be shut
            // again.
            EXPECT_GT(Find<Transform>("Pot/Lid").Angle(), 90);
            // Lost on him while he is busy.
            Tap("Boy");
            Wait(1.1f);
            EXPECT_EQ(Find<Transform>("Pot/Lid").Angle(), 0);
            // Each squeeze adds a quarter, so the level goes 0.25, 0.5, 0.75 and 1.
            EXPECT_FLOAT_EQ(HoneyLevel(), 0.25f * squeeze);
        }
        // No fifth pour.
        Tap("Boy");
        Wait(1.2f);
        EXPECT_GT(PositionOf("Pot").y, home.y + 0.5f);
        // Sounds add up over the whole test: 4, 8 and 12 pours. A fifth pour in the first round
        // would make it 5.
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_cow_milk), 4 * potful);
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_bell), potful);

        // The pot takes honey again only when it is back, so this serves as the sign that its trip
        // is over.
        Game().WaitUntil([] { return First<Bee_Pot>().CheckAddHoney(); }, "the pot's return", 5);
        EXPECT_THAT(PositionOf("Pot"), IsNear(home));
        EXPECT_EQ(Find<SpriteRenderer>("Pot/Honey").Size().y, 0);

        // The empty comb goes at the next tap, and a fresh one takes its place.
        Squeeze();
        EXPECT_TRUE(All<Bee_Honeycomb>().empty());
        BringCombTo("Boy");
        // The new comb must hang where the first one did, as noted at the start of the test.
        EXPECT_LT(glm::distance(Vec2(First<Bee_Honeycomb>().RootTransform().Position()), hand), 0.05f);
        EXPECT_FALSE(HouseHasComb());
    }
}

TEST_F(BeeTest, ACombThatTheBoyDoesNotTakeFallsAndTheHouseShowsAnother) {
    for (const char* place : {"Boy", "Calf"}) {
        // The boy still has his own comb here, so he refuses another just as the calf does.
        Carry("House", place);
        Tap("House");
        // These are the boy's comb and the one in the finger. A tap on the house while its comb is
        // out must not bring a third.
        EXPECT_EQ(All<Bee_Honeycomb>().size(), 2u);
        EXPECT_FALSE(HouseHasComb());
        Release();
        Wait(2);
        EXPECT_EQ(All<Bee_Honeycomb>().size(), 1u);
        EXPECT_TRUE(HouseHasComb());
    }
}

TEST_F(BeeTest, ThePotCanStillBeFilledAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Open(LEVEL_TYPE::Bee, kTablet, seed);
        Do("monkey:30 solve monkey:60 wait:8");
        // A bell rung during the monkey's play would otherwise end the loop below at once.
        ForgetSounds();
        // Four squeezes fill an empty pot. The other three leave room for taps that merely get rid
        // of a used comb, as the monkey may have left pot and comb in any state.
        for (int tap = 0; tap < 7 && !Heard(SOUND_TYPE::Common_bell); ++tap) {
            if (HouseHasComb()) BringCombTo("Boy");
            Squeeze();
        }
        EXPECT_TRUE(Heard(SOUND_TYPE::Common_bell)) << "seed " << seed;
    }
}

TEST_F(BeeTest, EachNestLetsOutOneBeeASecondAndTheFifthSendsOneHome) {
    ASSERT_EQ(SwarmSize(), 1);
    // Two quick taps on each nest count once each, so the swarm grows from one to three and not to
    // five.
    for (const char* nest : {"Hive", "Hive", "House", "House"}) Tap(nest);
    EXPECT_EQ(SwarmSize(), 3);
    for (int tap = 0; tap < 12; ++tap) {
        // Just over the second that a nest needs between bees. The first tap here makes four, and
        // from then on each newcomer sends another bee home.
        Wait(1.1f);
        Tap("Hive");
        EXPECT_EQ(SwarmSize(), 4);
    }
    // Bees on their way home have left the count but still exist until they are gone, which the
    // next wait allows for.
    EXPECT_GT(All<Bee_Bee>().size(), 4u);
    Wait(12);
    EXPECT_EQ(All<Bee_Bee>().size(), 4u);
}

TEST_F(BeeTest, ABeeLandsTwiceInViewAndLeavesWhenItOrItsHostIsTapped) {
    Bee_Bee& bee = First<Bee_Bee>();
    for (int round = 0; round < 8; ++round) {
        Game().WaitUntil([&] { return IsSitting(bee) && bee.PointsInRow() == 1; }, "a first landing", 60);
        const Bee_BeesPoint* first = bee.Point();
        EXPECT_LT(std::abs(first->Position().x), 1.33f);
        // Straight to the host, whose middle the bee may cover.
        dynamic_cast<Puzzle_Object&>(*first->BeeObject()).OnTouch_Down(nullptr, {Touch{}});
        Wait(0.1f);
        // The bee may have no point now or a new one; either shows that it left its first host.
        EXPECT_NE(bee.Point(), first);

        Game().WaitUntil([&] { return IsSitting(bee); }, "a second landing", 20);
        // Goes to the game directly, because the fixture's own Tap would make this bee
        // untouchable.
        Game().Tap(bee.RootTransform().Position());
        EXPECT_EQ(bee.Point(), nullptr);
        Game().WaitUntil([&] { return !bee.IsMove(); }, "its flight out of view", 20);
        EXPECT_GT(std::abs(bee.RootTransform().Position().x), 1.5f);
    }
}

TEST_F(BeeTest, APlacedBeeThatAFullSwarmSendsHomeGoesHome) {
    // The four others are still flying in, so the placed one is chosen.
    Open(LEVEL_TYPE::Bee);
    // The Ref tests false once the bee is destroyed, which is how its departure is seen below.
    const Ref<Bee_Bee> placed = &Find<Bee_Bee>("Bee");
    placed->OnObject_CollectComplete.Add(placed.Get(), [](Puzzle_Object*) {
        // Four more bees at the moment of placing make five, one above the limit of four, so one
        // has to go.
        for (int bee = 0; bee < 4; ++bee) First<Bee_BeesController>().Add(nullptr, nullptr);
    });
    Do("solve wait:10");
    EXPECT_FALSE(placed);
    EXPECT_EQ(All<Bee_Bee>().size(), 4u);
}

TEST_F(BeeTest, TheCalfStrollsAtATapAndEatsBerriesOnlyOnceItStands) {
    const float from = PositionOf("Calf").x;
    Tap("Calf");
    Carry("Berries", "Calf/Mouth");
    // The berries are at the mouth while the calf is still strolling, and no bite may be heard
    // yet.
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_cow_eat));
    Release();
    Wait(5);
    EXPECT_GT(std::abs(PositionOf("Calf").x - from), 0.09f);
    EXPECT_THAT(PositionOf("Calf").x, AllOf(Ge(-0.89f), Le(-0.5f)));

    Carry("Berries", "Calf/Mouth");
    // The finger holds nothing once the berries are eaten up, and that must take exactly three
    // bites.
    Game().WaitUntil([] { return !Held(); }, "the last bite", 5);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_cow_eat), 3);
}

TEST_F(BeeTest, TheDogFinishesEachTrickAndSomeAreWithItsBall) {
    constexpr int kTricks = 8;
    for (int trick = 0; trick < kTricks; ++trick) {
        Tap("Dog");
        Wait(0.5f);
        // This tap comes in the middle of a trick and must be lost, so eight rounds give 8 tap
        // sounds and not 16.
        Tap("Dog");
        Wait(2.5f);
    }
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_dog_bee_tap), kTricks);
    // Which tricks use the ball is left open, so anything from 1 to 7 of the 8 passes, but not
    // none or all.
    EXPECT_THAT(TimesHeard(SOUND_TYPE::Animals_dog_bee_ball), AllOf(Ge(1), Le(kTricks - 1)));
}

}  // namespace
}  // namespace hayloft
