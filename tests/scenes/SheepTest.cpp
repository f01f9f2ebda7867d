/*
 * Plays the solved sheep scene and checks its round of shearing, tufts, bucket and dress, then the
 * goat, the birds and the hen. Shear leaves tufts on the grass, DropTuftInBucket takes one of them
 * away, and the third in the bucket brings out a dress; Feed grows the wool so that she can be
 * shorn again. A drop needs a tuft on the grass, since LyingTufts().at(0) throws on an empty list.
 * Loose tufts fade with time, so the waits between the steps decide how many are left.
 */
#include <set>

#include "platform/render/SpriteRenderer.h"
#include "scenes/sheep/Sheep_Bucket.h"
#include "scenes/sheep/Sheep_SheepWools.h"
#include "scenes/sheep/Sheep_WoolItem.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using testing::AllOf;
using testing::FloatNear;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// In seconds. A tuft let go still lies there after 14 seconds and is gone 2 seconds later.
constexpr float kUntilTuftsFade = 16;

class SheepTest : public PuzzleSceneTest {
protected:
    SheepTest() { OpenSolved(LEVEL_TYPE::Sheep); }

    // Chases her with the scissors until she is bald, and lets the tufts land.
    void Shear() {
        Grab("Scissors");
        // Her position is read again on each pass because she moves. Thirty passes cap the chase,
        // so it ends even if some wool is left, and it is for the caller to check the result.
        for (int pass = 0; pass < 30 && Find<Sheep_SheepWools>("Sheep").CutCheck(); ++pass) {
            CarryTo(PositionOf("Sheep/Wool8"));
        }
        Release();
        Wait(3);
    }

    // Three bites.
    void Feed() {
        Carry("AppleTree", "Sheep/Mouth");
        // The fruit leaves the hand with the last bite while the finger is still down, so Release
        // has to follow to lift it.
        Game().WaitUntil([] { return !Held(); }, "the last bite", 5);
        Release();
        Wait(3);
    }

    // One snip, and the blades stay on it.
    void Snip(std::string_view animal) {
        Grab("Scissors");
        CarryTo(CenterOf(animal) - Vec2(0.15f, 0.05f));
        Wait(0.3f);
    }

    // Those that hold a place on the grass.
    static std::vector<Sheep_WoolItem*> LyingTufts() {
        std::vector<Sheep_WoolItem*> tufts = All<Sheep_WoolItem>();
        // A tuft let go over the bucket has no Point any more, so it drops out of this list even
        // before it arrives.
        std::erase_if(tufts, [](const Sheep_WoolItem* tuft) { return !tuft->Point(); });
        return tufts;
    }

    void DropTuftInBucket() { Game().Drag(LyingTufts().at(0)->GetTransform().Position(), CenterOf("Bucket"), 0.1f); }
    static float WoolSize() { return Find<Transform>("Wool8").LocalScale().x; }
};

TEST_F(SheepTest, ScissorsShearHerBaldAndFruitGrowsTheWoolBack) {
    const Vec2 stump = PositionOf("Scissors");
    Shear();
    EXPECT_EQ(WoolSize(), 0);
    EXPECT_THAT(LyingTufts(), SizeIs(3));
    EXPECT_THAT(PositionOf("Scissors"), IsNear(stump));
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_sheep_run));
    EXPECT_THAT(PositionOf("Sheep").x, AllOf(Ge(0), Le(0.85f)));

    ForgetSounds();
    Carry("Scissors", "Sheep/Wool8");
    Wait(1);
    Release();
    // There is nothing left to cut, so the blades must stay silent on her.
    EXPECT_FALSE(Heard(SOUND_TYPE::Common_scissors));

    Feed();
    // One meal of three bites stops just short of full size, and the second must end at exactly 1
    // without growing past it.
    EXPECT_THAT(WoolSize(), FloatNear(0.99f, 1e-3f));
    Feed();
    EXPECT_EQ(WoolSize(), 1);
}

TEST_F(SheepTest, ThreeTuftsKnitADressAndTheBucketTakesNoMoreUntilItHasLeft) {
    Shear();
    DropTuftInBucket();
    DropTuftInBucket();
    // Two tufts are in the bucket and the third fades on the grass, so no dress may come yet.
    Wait(kUntilTuftsFade);
    EXPECT_THAT(All<Sheep_BucketDress>(), IsEmpty());
    Feed();
    Shear();
    ASSERT_THAT(LyingTufts(), SizeIs(3));

    // The two from the first shearing still count, so this tuft is the third and the next one is
    // refused. Three lying tufts therefore become two and not one.
    DropTuftInBucket();
    DropTuftInBucket();
    EXPECT_THAT(LyingTufts(), SizeIs(2)) << "every way in is reserved, though the third tuft has not arrived";
    Game().WaitUntil([&] { return Heard(SOUND_TYPE::Common_bell); }, "the dress", 4);
    EXPECT_THAT(Vec2(First<Sheep_BucketDress>().GetTransform().Position()), IsNear(Vec2(0)));
    DropTuftInBucket();
    EXPECT_THAT(All<Sheep_WoolItem>(), SizeIs(2));
    EXPECT_THAT(LyingTufts(), SizeIs(2));

    const Vec2 overBareGrass{-0.4f, -0.1f};
    // Two quick taps must send the dress off once, with a single fall sound, and the bucket takes
    // tufts again after that.
    Game().Tap(overBareGrass);
    Game().Tap(overBareGrass);
    Wait(1.1f);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_fall), 1);
    EXPECT_THAT(All<Sheep_BucketDress>(), IsEmpty());
    DropTuftInBucket();
    EXPECT_THAT(LyingTufts(), SizeIs(1));
}

TEST_F(SheepTest, TuftsFadeUnlessHeldAndLeaveTheirPlacesToTheNext) {
    Shear();
    // The finger keeps this one from fading while the other two go. Its time starts afresh when
    // the finger lifts.
    Game().Down(0, LyingTufts().at(0)->GetTransform().Position());
    Wait(kUntilTuftsFade);
    EXPECT_THAT(All<Sheep_WoolItem>(), SizeIs(1));
    Game().Up(0);
    Wait(14);
    EXPECT_THAT(All<Sheep_WoolItem>(), SizeIs(1));
    Wait(2);
    EXPECT_THAT(All<Sheep_WoolItem>(), IsEmpty());

    Feed();
    Shear();
    EXPECT_THAT(LyingTufts(), SizeIs(3));
    // The new tufts must lie right on their places, within view and fully opaque, so nothing of
    // the faded ones may carry over.
    for (const Sheep_WoolItem* tuft : LyingTufts()) {
        EXPECT_THAT(Vec2(tuft->GetTransform().Position()), IsNear(Vec2(tuft->Point()->Position())));
        EXPECT_TRUE(Game().View().Contains(tuft->GetTransform().Position()));
        EXPECT_EQ(tuft->Object().GetComponentsInChildren<SpriteRenderer>().at(0)->GetColor().a, 1);
    }
}

TEST_F(SheepTest, ATuftLetGoByTwoFingersInTurnFadesOnce) {
    Shear();
    Sheep_WoolItem* tuft = LyingTufts().at(0);
    const Vec2 place = tuft->GetTransform().Position();
    Game().Down(0, place);
    Game().Down(1, place);
    Wait(0.1f);
    Game().Up(0);
    // Counted from the first finger, the check below would come after 5 + 14 = 19 seconds, when
    // the tuft would be long gone. Counted from the second it is 14, and the tuft still lies
    // there.
    Wait(5);
    Game().Up(1);
    Wait(14);
    EXPECT_THAT(LyingTufts(), testing::ElementsAre(tuft)) << "its time runs from the last finger";
    Wait(2);
    EXPECT_THAT(LyingTufts(), IsEmpty());
}

TEST_F(SheepTest, OneSpinGivesOneDressWhichLeavesByItself) {
    auto& bucket = Find<Sheep_Bucket>("Bucket");
    bucket.DressCreate(0);
    Wait(0.5f);
    // Half a second after the first call, this one must not add a second dress.
    bucket.DressCreate(0);
    Wait(3);
    EXPECT_THAT(All<Sheep_BucketDress>(), SizeIs(1));
    Wait(3);
    EXPECT_THAT(All<Sheep_BucketDress>(), IsEmpty());
}

TEST_F(SheepTest, EveryDressHasItsTurnAndNoneComesTwiceRunning) {
    auto& bucket = Find<Sheep_Bucket>("Bucket");
    std::vector<Sheep_BucketDress*> picks(100);
    std::ranges::generate(picks, [&] { return bucket.GetDress(); });
    // The first six picks must all differ. The search for equal neighbours runs over all 100, so
    // it also covers the step from one round of six to the next.
    EXPECT_THAT(std::set(picks.begin(), picks.begin() + 6), SizeIs(6));
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
}

TEST_F(SheepTest, GoatDropsItsFlowerAtATapOrASnipAndTakesItBack) {
    const Vec2 mouth = PositionOf("Flower");
    const Vec2 grass{mouth.x, 0};
    Tap("Goat");
    Wait(2);
    EXPECT_THAT(PositionOf("Flower"), IsNear(grass));
    Carry("Flower", "Sun");
    Release();
    // Let go over the sun, the flower goes back to where it fell and not to the mouth.
    EXPECT_THAT(PositionOf("Flower"), IsNear(grass));

    Carry("Flower", "Goat/Zone");
    Release();
    EXPECT_THAT(PositionOf("Flower"), IsNear(mouth));
    EXPECT_TRUE(Find("Worn").IsActive());

    Snip("Goat");
    Wait(0.5f);
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_goat_scissors), 1);
    EXPECT_THAT(PositionOf("Flower"), IsNear(grass));
    EXPECT_FALSE(Find("Worn").IsActive());
}

TEST_F(SheepTest, BirdsAnswerASnipAndTheHenHops) {
    Snip("Rooster");
    Release();
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_cock_crowing));
    Snip("Goose");
    Release();
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_goose_scissors));
    ForgetSounds();
    Game().WaitUntil([&] { return Heard(SOUND_TYPE::Animals_goose_run); }, "the goose walking on", 4);

    Tap("Hen");
    EXPECT_GT(Find<Transform>("Hen/Body").LocalPosition().y, 0.02f);
    // The tap on the hen must not reach the sheep as well.
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_sheep_tap));
}

TEST_F(SheepTest, TapMakesHerHopOnceAndThenRun) {
    const float x = PositionOf("Sheep").x;
    const Vec2 flank = PositionOf("Sheep/Wool2");
    Game().Tap(flank);
    // This tap comes during the hop that the first one started, so it must not start another.
    Game().Tap(flank + Vec2(0, 0.1f));
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_sheep_tap), 1);
    Wait(4);
    EXPECT_GT(std::abs(PositionOf("Sheep").x - x), 0.2f);
}

TEST_F(SheepTest, StillKnitsAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        OpenSolved(LEVEL_TYPE::Sheep, kTablet, seed);
        Do("monkey:120");
        // Twice the fading time clears the grass of old tufts, so the ones counted below come from
        // this shearing.
        Wait(2 * kUntilTuftsFade);
        Feed();
        Feed();
        Shear();
        ForgetSounds();
        ASSERT_GE(LyingTufts().size(), 3u);
        // The bucket may already hold up to two tufts. With two, the first drop completes the
        // dress and the others are refused; with none, it takes all three. Either way one bell is
        // heard.
        for (int tuft = 0; tuft < 3; ++tuft) DropTuftInBucket();
        Wait(4);
        EXPECT_EQ(TimesHeard(SOUND_TYPE::Common_bell), 1);
    }
}

}  // namespace
}  // namespace hayloft
