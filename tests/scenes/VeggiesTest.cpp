/*
 * Plays the solved Veggies scene by touch and checks what comes of it in transforms, animation
 * keys and started sounds. The fixture solves the scene and waits out the girl's first round, so a
 * test begins with her idle and the sound count at zero. From there a test acts through taps and
 * carries, lets game time pass, and reads the result. Water also clears the sound count when the
 * round is over, so sounds have to be checked before the next call to it.
 */
#include "platform/content/Bundle.h"
#include "platform/content/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/DataNode.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "support/PuzzleSceneTest.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

// The longest that a seed takes to show, and a vegetable to grow.
constexpr float kComeUpTime = 4.7f;

class VeggiesTest : public PuzzleSceneTest {
protected:
    // Placing the can has sent the girl on her first round.
    VeggiesTest() {
        OpenSolved(LEVEL_TYPE::Veggies);
        FinishWatering();
    }

    // Growing gets its full time only after she is idle, so that the plant watered last is done
    // too. The sounds are forgotten at the end, which leaves those of the round out of later
    // counts.
    void FinishWatering() {
        WaitForKey("Girl", "idle");
        Wait(kComeUpTime);
        ForgetSounds();
    }

    // She is idle when tapped, so a wait for "idle" alone could be met before she sets off. Seeing
    // "dry_loop" first proves that the round took place.
    void Water() {
        Tap("Girl");
        WaitForKey("Girl", "dry_loop");
        FinishWatering();
    }

    void WaitForKey(std::string_view puppet, std::string_view key) {
        Game().WaitUntil([&] { return KeyOf(puppet) == key; }, key, 10);
    }

    // Returns one frame after the finger lifts, with the ride still ahead, so callers wait for its
    // sounds or its end themselves.
    void DropInBucket(const std::string& bed) {
        Carry(bed + "/Crop", "Bucket/Zone");
        Release();
    }

    // Food that is eaten up leaves the finger while that is still down, which is what ends the
    // wait. Release then lifts the finger for the next grab.
    void Feed(std::string_view food, std::string_view mouth) {
        Carry(food, mouth);
        Game().WaitUntil([] { return !Held(); }, "the last bite", 5);
        Release();
    }

    static std::string KeyOf(std::string_view puppet) {
        return Find<Puzzle_ObjectPlugin_SkeletonAnim>(puppet).GetPlayKey();
    }
    // The comparison is exact: a plant at 0.99 of its size is not grown, so the growing time has
    // to pass before this is asked.
    static bool IsGrown(const std::string& plant) { return Find<Transform>(plant + "/Grow").LocalScale().x == 1; }
};

TEST_F(VeggiesTest, EachKindRidesItsOwnPathIntoTheBucketAndIsSownAndWateredAgain) {
    // Each pass ends with Water, which clears the sounds, so the counts of one hold for every kind
    // and not just for the first.
    for (const std::string kind : {"Cabbage", "Carrot", "Pumpkin", "Radish"}) {
        SCOPED_TRACE(kind);
        const std::string bed = kind + "Bed";
        const Vec2 home = PositionOf(bed + "/Crop");
        DropInBucket(bed);
        Game().WaitUntil([&] { return Heard(SOUND_TYPE::Common_fall); }, "the drop", 1);
        EXPECT_NEAR(DeltaAngle(Find<Transform>(bed + "/Crop").Angle(), Find<Transform>(kind + "Path/P0").Angle()), 0,
                    1);
        Wait(kComeUpTime + 0.5f);
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_door_house_stairs), 1);
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_seed), 1);

        // Watering comes before sowing here, and further down sowing is given the whole growing
        // time without water. Neither may grow the crop alone; only the second watering, after the
        // sowing, does.
        Water();
        EXPECT_FALSE(IsGrown(bed)) << "it was not sown";
        Tap(bed + "/Seed");
        Wait(1 + kComeUpTime);
        EXPECT_TRUE(Heard(SOUND_TYPE::Common_bell));
        EXPECT_FALSE(IsGrown(bed)) << "it was not watered since";
        Water();
        EXPECT_TRUE(IsGrown(bed));
        EXPECT_THAT(PositionOf(bed + "/Crop"), IsNear(home));
    }
}

// Only the front-most marker counts, so a vegetable let go over something in front of the bucket falls.
TEST_F(VeggiesTest, ABucketBehindAnotherMarkerIsNotFound) {
    Bundle bundle;
    SceneObject& cover = Template::Build(bundle, "Cover", DataNode::Parse(R"({
        "components": {"BoxCollider2D": {"size": [1, 1]}, "Puzzle_ObjectCollider": {"_tag": "pool"}}
    })"));
    const Transform& zone = Find<Transform>("Bucket/Zone");
    cover.GetTransform().SetParent(&Find(".").GetTransform());
    // The cover shares the zone's x and y and lies half a unit nearer in z, so the vegetable is
    // over both markers and depth alone decides between them.
    cover.GetTransform().SetPosition(zone.Position() - Vec3(0, 0, 0.5f));
    cover.SetActive(true);
    DropInBucket("CarrotBed");
    Wait(kComeUpTime + 0.5f);
    EXPECT_FALSE(Heard(SOUND_TYPE::Common_door_house_stairs)) << "it rode into the bucket";
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_seed), 1) << "it fell, and was planted again";
}

TEST_F(VeggiesTest, AfterItsRideAVegetableIsNeitherTouchableNorEdible) {
    DropInBucket("CarrotBed");
    Wait(1);
    EXPECT_FALSE(Find<Collider2D>("CarrotBed/Bite").IsEnabled());
    EXPECT_FALSE(TouchController::instance->CheckObjectAdd(&Find<TouchObject>("CarrotBed/Crop")));
}

TEST_F(VeggiesTest, TwoOfOneKindBothRideAllTheWayIn) {
    // Carry and Release work finger 0, so the second vegetable is held with finger 1. It is let go
    // one frame after the first, which makes the two rides overlap.
    Game().Down(1, CenterOf("LastBed/Crop"));
    Game().Move(1, PositionOf("Bucket/Zone"));
    DropInBucket("CarrotBed");
    Game().Up(1);
    Wait(1);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_fall), 2);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_door_house_stairs), 2);
}

TEST_F(VeggiesTest, AVegetableSnatchedFromItsRideIsReplantedOnce) {
    // Let go behind the bucket's front it is thrown, and held for longer it ends its ride.
    for (const auto& [name, heldFor] : {std::pair{"CabbageBed", 0.1f}, std::pair{"PumpkinBed", 2.0f}}) {
        const std::string bed = name;
        SCOPED_TRACE(bed);
        const Vec2 home = PositionOf(bed + "/Crop");
        DropInBucket(bed);
        Grab(bed + "/Crop");
        // Without a hold here the rest would only test an undisturbed ride.
        ASSERT_TRUE(Held());
        Game().WaitUntil([&] { return Heard(SOUND_TYPE::Common_fall); }, "the drop", 1);
        Wait(heldFor);
        Release();
        Wait(2 + kComeUpTime);
        // A count of two would mean that both the ride and the letting go had replanted it.
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_seed), 1);

        Tap(bed + "/Seed");
        Wait(1);
        Water();
        EXPECT_TRUE(IsGrown(bed));
        EXPECT_THAT(PositionOf(bed + "/Crop"), IsNear(home));
    }
}

TEST_F(VeggiesTest, EatenAndDroppedVegetablesGrowAgainWhole) {
    Feed("FirstBed/Crop", "Rabbit/Mouth");
    Feed("LastBed/Crop", "Girl/Mouth");
    Carry("PumpkinBed/Crop", "Sun");
    Release();
    Wait(2 + kComeUpTime);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_seed), 3);

    for (const char* seed : {"FirstBed/Seed", "LastBed/Seed", "PumpkinBed/Seed"}) Tap(seed);
    Wait(1);
    Water();
    // Water has cleared the sounds, so the nine are three meals of three bites. A crop that came
    // back with bites missing would give fewer.
    for (const char* crop : {"FirstBed/Crop", "LastBed/Crop", "PumpkinBed/Crop"}) Feed(crop, "Rabbit/Mouth");
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_rabbit_squirell_eat), 9);
}

TEST_F(VeggiesTest, EveryBedStillYieldsAfterTheMonkey) {
    Do("monkey:60");
    for (const char* bed : {"FirstBed", "CarrotBed", "CabbageBed", "PumpkinBed", "RadishBed", "LastBed"}) {
        SCOPED_TRACE(bed);
        // The monkey can leave a bed in any state, so what is under way gets 9.4 seconds to end,
        // and a seed is tapped only where no grown crop stands.
        Wait(2 * kComeUpTime);
        if (!IsGrown(bed)) Tap(bed + std::string("/Seed"));
        Wait(1);
        Water();
        DropInBucket(bed);
        Wait(1);
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_fall), 1);
    }
}

TEST_F(VeggiesTest, TheGirlWatersOnceForEachWalkAndNeverFromTheSameSpot) {
    for (int round = 0; round < 6; ++round) {
        const float from = PositionOf("Girl").x;
        Tap("Girl");
        WaitForKey("Girl", "dry_loop");
        // This tap comes while she is still busy and must not add a round. The sounds are not
        // forgotten between rounds, so the count has to be exactly one higher each time: 1 after
        // the first, 6 after the last.
        Tap("Girl");
        WaitForKey("Girl", "idle");
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_watering_can), round + 1);
        EXPECT_GT(std::abs(PositionOf("Girl").x - from), 0.1f);
    }
}

TEST_F(VeggiesTest, TapsKeepTheSnailInItsShellAndThenItCrawlsOn) {
    Tap("Snail");
    const Vec2 hideout = PositionOf("Snail");
    // Four waits of 2.5 seconds keep it hidden for 10 seconds in all, since each tap starts its
    // hiding anew.
    for (int tap = 0; tap < 4; ++tap) {
        Wait(2.5f);
        EXPECT_EQ(KeyOf("Snail"), "hide");
        Tap("Snail");
    }
    EXPECT_THAT(PositionOf("Snail"), IsNear(hideout));
    WaitForKey("Snail", "show");
    WaitForKey("Snail", "move");
}

TEST_F(VeggiesTest, TheCatAndTheRabbitJumpAndIgnoreTapsInTheAir) {
    for (const auto& [pet, voice] :
         {std::pair{"Cat", SOUND_TYPE::Animals_cat_tap}, std::pair{"Rabbit", SOUND_TYPE::Animals_rabbit_tap}}) {
        const float ground = CenterOf(pet).y;
        Tap(pet);
        Wait(0.1f);
        EXPECT_GT(CenterOf(pet).y, ground + 0.04f) << pet;
        // Tap looks up the centre again, so it hits the pet where it is in the air, and the voice
        // must still have been heard only once.
        Tap(pet);
        EXPECT_EQ(TimesHeard(voice), 1) << pet;
    }
}

TEST_F(VeggiesTest, CherriesInViewRipenAndRegrowAndTheTreeGivesApples) {
    EXPECT_FALSE(IsGrown("FarCherryTree/RightCherry"));
    Feed("NearCherryTree/RightCherry", "Girl/Mouth");
    EXPECT_FALSE(IsGrown("NearCherryTree/RightCherry"));
    // The tree itself stays put: grabbing it hands an apple to the finger, and that is what the
    // rabbit eats in three bites.
    Feed("Tree", "Rabbit/Mouth");
    Wait(kComeUpTime);
    EXPECT_TRUE(IsGrown("NearCherryTree/RightCherry"));
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_rabbit_squirell_eat), 3);

    // The far tree is in view on the widest screen, but the scene is opened unsolved first, to
    // show that being in view does not ripen cherries before the puzzle is solved.
    Open(LEVEL_TYPE::Veggies, kWidest);
    Wait(kComeUpTime);
    EXPECT_FALSE(IsGrown("FarCherryTree/LeftCherry"));
    Do("solve");
    Wait(kComeUpTime);
    EXPECT_TRUE(IsGrown("FarCherryTree/LeftCherry"));
}

}  // namespace
}  // namespace hayloft
