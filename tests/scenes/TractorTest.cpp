/*
 * Plays the tractor scene and checks the tractor's round trip with a load, the garden beds, the
 * digging boy, the waving girl, and the apples for the donkey, the barrow and the hedgehog. A
 * vegetable given to the truck's zone sends the tractor out on the left and back from the right,
 * and the load is gone by the time it turns. Beds stay empty until Dig refills them, so the number
 * of vegetables tells what was delivered, thrown away or eaten. The fixture opens the scene
 * solved; tests that start unsolved or with a chosen seed open it again.
 */
#include <set>

#include "audio/AudioController.h"
#include "motion/Shakes.h"
#include "platform/content/ContentCheck.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/panel/Puzzle_Slot.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/tractor/Tractor_Tractor.h"
#include "scenes/tractor/Tractor_TractorCabine.h"
#include "scenes/tractor/Tractor_TractorPart.h"
#include "scenes/tractor/Tractor_TreeFruit.h"
#include "scenes/tractor/Tractor_Veggetable.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

class TractorTest : public PuzzleSceneTest {
protected:
    static constexpr int kPieceCount = 11;
    static constexpr float kDigAndGrowTime = 3;
    static constexpr float kFallTime = 2.5f;
    // In seconds, with room for the whole drive out and back, after which the tractor must stand
    // at home with its motor off.
    static constexpr float kRoundTripTime = 12;

    TractorTest() { OpenSolved(LEVEL_TYPE::Tractor); }

    static std::vector<Tractor_Veggetable*> Vegetables(std::string_view place = "") {
        return All<Tractor_Veggetable>(place);
    }
    static std::vector<Tractor_TreeFruit*> Apples(std::string_view place = "") { return All<Tractor_TreeFruit>(place); }
    static float TractorX() { return Find<Tractor_Tractor>("/").GetTransform().Position().x; }
    static bool IsMotorRunning() { return AudioController::Instance().IsSoundPlay(SOUND_TYPE::Common_tractor_move); }

    void Give(std::string_view thing, std::string_view onto) {
        Carry(thing, onto);
        Release();
    }

    // Drags one piece from the panel to its place.
    void Place(const Puzzle_Slot& slot) {
        const Puzzle_SlotContainer& carrier = slot.SlotContainer();
        const Vec2 grip = slot.GetTouchObject().HitBounds().value().Center();
        Game().Down(0, grip);
        Wait(0.5f);
        // The finger moves by the same vector that separates the piece from its place, so it does
        // not matter where on the piece the grip is. It is measured after the half-second hold, so
        // a shift of the piece in that time is included.
        const Vec3 way = carrier.Points().front()->ObjectContainer().Position() - carrier.RootTransform().Position();
        Game().Slide(0, grip + Vec2(way), 0.3f);
        Release();
        Wait(1);
    }

    void Dig() {
        Tap("Digger");
        Wait(kDigAndGrowTime);
    }
};

TEST_F(TractorTest, ALoadSendsTheTractorOutOnTheLeftAndBackFromTheRight) {
    const float home = TractorX();
    const auto& smoke = Find<ParticleSystem>("Smoke");
    const auto& mud = Find<SpriteRenderer>("Truck/Mud");
    EXPECT_FALSE(smoke.IsEmissionEnabled() || mud.IsEnabled());

    Give("LeftBed", "Truck/Zone");
    Game().WaitUntil([=] { return TractorX() < home - 0.1f; }, "the drive out", 3);
    EXPECT_TRUE(Heard(SOUND_TYPE::Common_tractor) && IsMotorRunning() && smoke.IsEmissionEnabled() && mud.IsEnabled());
    // The wheels roll without slipping, and the load sits between the truck's side and its back.
    const float radius = PositionOf("RearWheel").y - PositionOf("RearWheel/Shadow").y;
    // Distance over radius gives the angle in radians: with a radius of 0.2, a drive of 0.1 turns
    // the wheel by 0.5, or about 28.6 degrees. The tractor drives to the left, so home minus its
    // position is positive.
    EXPECT_THAT(Find<Transform>("RearWheel/Art").Angle(), FloatNear(Degrees((home - TractorX()) / radius), 1));
    const float depth = Vegetables("Truck").at(0)->GetTransform().Position().z;
    EXPECT_GT(depth, Find<Transform>("Truck/Mask").Position().z);
    EXPECT_LT(depth, Find<Transform>("Truck/Back").Position().z);

    // It left on the left, so a position beyond the right edge means that it has been moved round.
    // The load is gone by then, which leaves two of the three vegetables.
    Game().WaitUntil([&] { return TractorX() > Game().View().Max().x; }, "the turn", 10);
    EXPECT_THAT(Vegetables(), SizeIs(2));
    Wait(6);
    EXPECT_FLOAT_EQ(TractorX(), home);
    EXPECT_FALSE(IsMotorRunning() || smoke.IsEmissionEnabled());
    // The mud stays on the truck after the drive, unlike the smoke and the motor.
    EXPECT_TRUE(mud.IsEnabled());
    EXPECT_THAT(Find<Transform>("Cabin/Body").LocalPosition().y, FloatNear(0, 1e-4f));
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_girl_boy_bug_eat) || Heard(SOUND_TYPE::Animals_donkey_eat));
}

// A step of a drive turns a part's shake by whole cycles at once; one without a time is refused, and never turns.
TEST_F(TractorTest, APartShakeGoesRoundByTheDistanceAndOneWithoutATimeIsRefused) {
    auto& bonnet = Find<Tractor_TractorPart>("Bonnet");
    auto& spring = Find<Shake_Position>("Bonnet/Body");
    ASSERT_FLOAT_EQ(spring.RunTime(), 0.42f);
    ContentCheck check;
    EXPECT_NO_THROW(bonnet.Check(check));
    // Progress adds up from row to row, with 0.42 as one cycle. 0.21 gives 0.5, another 0.21 ends
    // the cycle at 1, and 2.25 cycles more leave 0.25.
    for (const auto& [distance, progress] : {std::pair{0.21f, 0.5f}, {0.21f, 1.0f}, {0.42f * 2.25f, 0.25f}}) {
        bonnet.OnMove_Update(distance);
        EXPECT_NEAR(spring.ShakeProgress(), progress, 1e-4f) << distance;
    }

    spring.SetParams({"time", 0.0f});
    EXPECT_THAT([&] { bonnet.Check(check); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("needs a time")));
    // With a time of zero there is no cycle to divide the distance by, so the progress must stay
    // at the 0.25 of the last row.
    bonnet.OnMove_Update(0.3f);
    EXPECT_NEAR(spring.ShakeProgress(), 0.25f, 1e-4f);
}

TEST_F(TractorTest, ALoadOnTheWayBackSendsItOutAgainWithOneMotorRunning) {
    const float home = TractorX();
    Give("LeftBed", "Truck/Zone");
    Grab("MiddleBed");
    Game().WaitUntil([=] { return TractorX() > home + 0.5f; }, "the turn", 10);
    Game().WaitUntil([=] { return TractorX() < home + 0.9f; }, "the drive back", 5);
    // The vegetable waits at 1.2, in the way of the truck as it comes from the right, and is let
    // go once the truck's zone is within 0.5 of it.
    CarryTo({1.2f, PositionOf("Truck/Zone").y});
    Game().WaitUntil([] { return PositionOf("Truck/Zone").x < 1.7f; }, "the truck", 5);
    Release();
    Game().WaitUntil([=] { return TractorX() < home - 0.1f; }, "the second drive out", 5);
    // The second drive begins before the first has ended, so a motor sound started without regard
    // to the one still playing would make two here.
    EXPECT_THAT(AudioController::Instance().GetPlaySoundClass(SOUND_TYPE::Common_tractor_move), SizeIs(1));

    Wait(kRoundTripTime);
    // Two of the three vegetables have been delivered, and no bed was dug in between.
    EXPECT_THAT(Vegetables(), SizeIs(1));
    EXPECT_FLOAT_EQ(TractorX(), home);
    EXPECT_FALSE(IsMotorRunning());
}

TEST_F(TractorTest, EveryBedStillFillsAndTheTractorStillDeliversAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Open(LEVEL_TYPE::Tractor, kTablet, seed);
        // Read before the first random touch, since later the tractor may be on the road.
        const float home = TractorX();
        Do("monkey:30 solve monkey:120");
        Wait(kRoundTripTime);
        // One dig more than there are beds; with the garden full, a dig adds nothing.
        for (int bed = 0; bed < 4; ++bed) Dig();
        ASSERT_THAT(Vegetables(), SizeIs(3)) << seed;

        Give("MiddleBed", "Truck/Zone");
        Game().WaitUntil([=] { return TractorX() < home - 0.1f; }, "the drive out", 3);
        Wait(kRoundTripTime);
        EXPECT_THAT(Vegetables(), SizeIs(2)) << seed;
        EXPECT_FLOAT_EQ(TractorX(), home) << seed;
        EXPECT_FALSE(IsMotorRunning()) << seed;
    }
}

TEST_F(TractorTest, ATruckLoadedEarlyRefusesMoreAndWaitsForTheLastPart) {
    Open(LEVEL_TYPE::Tractor);
    Wait(2);
    const float home = TractorX();
    for (int piece = 0; piece < kPieceCount - 1; ++piece) {
        const std::vector<Puzzle_Slot*> slots = All<Puzzle_Slot>();
        // The cabin is kept for last: whenever it is in the first slot, the second is taken
        // instead. Ten of the eleven pieces are placed, so at least two slots are left on each
        // pass and index 1 exists.
        const bool isCabinFirst = !slots.at(0)->Object().GetComponentsInChildren<Tractor_TractorCabine>().empty();
        Place(*slots.at(isCabinFirst ? 1 : 0));
    }

    Give("LeftBed", "Truck/Zone");
    Give("MiddleBed", "Truck/Zone");
    Wait(kFallTime);
    // The truck keeps the first load and the refused one disappears, so three vegetables become
    // two: this one and the one in the right bed.
    EXPECT_THAT(Vegetables("Truck"), SizeIs(1));
    EXPECT_THAT(Vegetables(), SizeIs(2));
    EXPECT_FLOAT_EQ(TractorX(), home);

    Place(First<Puzzle_Slot>());
    Wait(1);
    EXPECT_LT(TractorX(), home);
}

TEST_F(TractorTest, TheGardenOpensWithDifferentKindsAndTheTruckHasAPathForEach) {
    std::set<std::string> everSeen;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Open(LEVEL_TYPE::Tractor, kTablet, seed);
        std::set<std::string> kinds;
        for (const auto* vegetable : World::Get<Scene>().FindAll<Tractor_Veggetable>()) {
            // Vegetables without a Point have no place in the garden and would add kinds that the
            // player does not see.
            if (vegetable->Point()) kinds.insert(vegetable->Tag());
        }
        EXPECT_THAT(kinds, SizeIs(3));
        // merge moves out of kinds whatever everSeen lacks, so the size of kinds has to be checked
        // before it.
        everSeen.merge(kinds);
    }
    EXPECT_THAT(everSeen, SizeIs(5));
    const auto& truck = Find<Tractor_TractorTruck>("/");
    for (const std::string& kind : everSeen) EXPECT_TRUE(truck.GetPath(kind)) << kind;
    EXPECT_FALSE(truck.GetPath("melon"));
}

TEST_F(TractorTest, OnlyADigRefillsABedAndAUsedVegetableComesUpAsNew) {
    Dig();
    EXPECT_THAT(Vegetables(), SizeIs(3));

    // Enough rounds that the pool hands out again some that were thrown and some that were eaten.
    for (int round = 0; round < 10; ++round) {
        // Even rounds throw the vegetable away and odd ones feed it to the donkey, which makes
        // five of each.
        Carry("RightBed", round % 2 == 0 ? "Sun" : "Donkey/Mouth");
        if (round % 2 != 0) Game().WaitUntil([] { return !Held(); }, "the last bite", 5);
        Release();
        Wait(kFallTime);
        ASSERT_THAT(Vegetables(), SizeIs(2));

        Dig();
        ASSERT_THAT(Vegetables("RightBed"), SizeIs(1));
        EXPECT_LT(glm::distance(PositionOf("RightBed/Ground"), PositionOf("RightBed")), 1e-4f);
    }
    // Five meals of three bites each.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_donkey_eat), 15);
}

TEST_F(TractorTest, ABedIsFreedOnceHoweverManyFingersPressItsVegetable) {
    Carry("MiddleBed", "Sun");
    // The vegetable still in hand has already left its bed, so the dig brings up a fourth.
    Dig();
    ASSERT_THAT(Vegetables(), SizeIs(4));

    Game().Down(1, PositionOf("Sun"));
    Wait(0.1f);
    ASSERT_THAT(Held()->GetTouchesFingerID(), SizeIs(2));
    // If the second finger had freed the bed again, this dig would bring up a fifth vegetable in a
    // bed that is already taken.
    Dig();
    EXPECT_THAT(Vegetables(), SizeIs(4));
}

TEST_F(TractorTest, TheBoyNeitherStartsAgainNorEatsWhileHeDigs) {
    Tap("Digger");
    Tap("Digger");
    Carry("Tree", "Digger/Mouth");
    // Half a second in, he is still digging, so the apple waits at his mouth untouched. He eats it
    // afterwards with the finger still down, which the last wait shows.
    Wait(0.5f);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_shovel), 1);
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_girl_boy_bug_eat));
    Game().WaitUntil([] { return !Held(); }, "the last bite", 6);
}

// Her wave is not cut short by the next tap: only a tap while she stands idle starts it.
TEST_F(TractorTest, TheGirlWavesAtATapOnlyWhileIdle) {
    const auto& girl = Find<Puzzle_ObjectPlugin_SkeletonAnim>("Girl");
    Tap("Girl");
    const TrackEntryPtr wave = girl.StartTrackEntry();
    ASSERT_EQ(girl.GetKey(wave), "tap");
    Tap("Girl");
    // Both taps would give the key "tap", so only the same track entry proves that the wave was
    // not started over.
    EXPECT_EQ(girl.StartTrackEntry(), wave);
    Game().WaitUntil([&] { return girl.GetPlayKey() == "idle"; }, "the end of her wave", 5);
    Tap("Girl");
    EXPECT_NE(girl.StartTrackEntry(), wave);
    EXPECT_EQ(girl.GetPlayKey(), "tap");
}

TEST_F(TractorTest, TheBarrowKeepsSixWholeApples) {
    Carry("Tree", "Donkey/Mouth");
    Game().WaitUntil([] { return Apples().at(0)->BiteCount() > 0; }, "a bite", 3);
    CarryTo(PositionOf("Picker/Zone"));
    Release();
    Wait(kFallTime);
    // The apple has been bitten, so the barrow refuses it and it disappears.
    EXPECT_THAT(Apples(), IsEmpty());

    // Seven whole apples are offered; the barrow keeps six, and the seventh must not stay in the
    // scene.
    for (int apple = 0; apple < 7; ++apple) Give("Tree", "Picker/Zone");
    Wait(kFallTime);
    EXPECT_THAT(Apples(), SizeIs(6));
    EXPECT_THAT(Apples("Barrow"), SizeIs(6));
    Tap("Picker");
    Tap("Picker");
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_barrow), 1);
}

TEST_F(TractorTest, TheHedgehogRunsOffWithOneAppleAndComesBackWithout) {
    const Vec2 home = PositionOf("Hedgehog");
    Give("Tree", "Hedgehog/Zone");
    Give("Tree", "Hedgehog/Zone");
    // The second apple comes while the hedgehog already carries one, so it is refused.
    EXPECT_THAT(Apples("Hedgehog"), SizeIs(1));

    Game().WaitUntil([] { return Apples().empty(); }, "the apple's end", 10);
    // The apple may disappear only once the hedgehog is wholly out of view.
    EXPECT_FALSE(Game().View().Overlaps(Find<TouchObject>("Hedgehog").HitBounds().value()));
    Wait(8);
    EXPECT_LT(glm::distance(PositionOf("Hedgehog"), home), 1e-4f);
    ForgetSounds();
    Tap("Hedgehog");
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_hedgehog_tap));
}

}  // namespace

}  // namespace hayloft
