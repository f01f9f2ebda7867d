/*
 * Tests what can be attached to a puzzle object, such as animation, jumps, moves, walks, drop
 * zones and pooled things. Most tests open the pasture, take a plugin from a named object, drive
 * it by taps or direct calls and compare keys, sounds and positions after a set time. Two tests at
 * the end need no played scene: one follows the random draws with a second generator on the same
 * seed, and the other loads faulty data that must be refused.
 */
#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/Object_Falling.h"
#include "platform/core/RandomGenerator.h"
#include "platform/scene/Random.h"
#include "puzzle/PastureTest.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "scenes/shared/Idioms.h"
#include "scenes/shared/PooledObject.h"
#include "scenes/shared/Wander.h"

namespace hayloft {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using PluginsTest = PastureTest;

TEST_F(PluginsTest, APuppetAnswersTapsAsItsFilterSays) {
    Open();
    Puzzle_ObjectPlugin_SkeletonAnim& sun = *Named("Sun").PluginSkeleton();
    EXPECT_EQ(sun.GetCompleteKey(), "");
    EXPECT_EQ(Named("Cow").PluginSkeleton()->GetPlayKey(), "");

    // Lets the keys through while the sun is idle and holds them back otherwise, so the second tap
    // must leave the first track entry running.
    sun.OnSkeletonAnim_TouchDown = [&sun](const AnimKeys& keys) {
        return sun.GetPlayKey() == "idle" ? std::optional(keys) : std::nullopt;
    };
    Game().Tap(Middle("Sun"));
    const TrackEntryPtr first = sun.StartTrackEntry();
    EXPECT_EQ(sun.GetKey(first), "tap");
    EXPECT_TRUE(AudioController::Instance().IsSoundPlay(SOUND_TYPE::Common_sun));
    Game().Tap(Middle("Sun"));
    EXPECT_EQ(sun.StartTrackEntry(), first);
    // The entry has been running since the first tap, so a further full length goes past its end
    // and into the idle that follows.
    Game().Wait(first->AnimationEnd());
    EXPECT_EQ(sun.GetPlayKey(), "idle");

    // An unknown first key replaces nothing, and nothing follows a loop.
    sun.Play({"unknown", "idle", "tap"});
    EXPECT_EQ(sun.GetPlayKey(), "idle");
    // A filter may also answer with keys of its own, which are then played in place of those it
    // was given.
    sun.OnSkeletonAnim_TouchDown = [](const AnimKeys&) { return AnimKeys{"happy", "idle"}; };
    Game().Tap(Middle("Sun"));
    EXPECT_EQ(sun.GetPlayKey(), "happy");
}

TEST_F(PluginsTest, ASmallThingIsStillEasyToHit) {
    Open();
    // At this width the carrot reaches less than 0.1 to either side, while the points tried below
    // lie 0.14 from its middle on both axes. They hit only if the touch area is larger than the
    // drawing.
    ASSERT_LT(Named("Carrot").GetObjectSize().Size().x, 0.2f);
    const Vec2 middle = Middle("Carrot");
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(Named("Carrot").GetTouchObject().CheckContainsPos({middle + side * Vec2(0.14f), 0}, false));
    }
}

TEST_F(PluginsTest, AHopperIsInTheAirForHalfItsAnimation) {
    OpenSolved();
    const float ground = Middle("Rabbit").y;
    int landings = 0;
    Named("Rabbit").GetPlugin<Puzzle_ObjectPlugin_Jump>()->OnObjectPlugin_JumpComplete = [&](auto*) { ++landings; };
    Game().Tap(Middle("Rabbit"));
    // The rabbit must be well up after 0.23 seconds, and down and idle again after 0.53, with one
    // landing reported.
    Game().Wait(0.23f);
    EXPECT_GT(Middle("Rabbit").y, ground + 0.1f);
    Game().Wait(0.3f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Playing("Rabbit"), "idle");
}

TEST_F(PluginsTest, AMoveKeepsToItsOwnAxesAndOneAtOnceEndsTheMoveBefore) {
    OpenSolved();
    auto& move = *Named("Hen").GetPlugin<Puzzle_ObjectPlugin_Move>();
    Transform& hen = Named("Hen").GetTransform();
    const Vec3 home = hen.Position();
    // One unit up at a speed of 0.5 is half done after the second's wait, hence the 0.5 in the
    // check. The x set from outside meanwhile has to stand, since this move has no way to go along
    // x.
    move.Move(home + Vec3(0, 1, 0), 0.5f, 0, TweenEase::linear);
    hen.SetPositionXY({0.7f, home.y});
    Game().Wait(1);
    EXPECT_THAT(hen.Position(), IsNear(Vec2(0.7f, home.y + 0.5f), 0.02f));

    bool hasArrived = false;
    // With 0 as its second argument the move is over within the call, callback included. It must
    // also end the first move, which is only halfway and would otherwise pull the hen up again
    // during the next wait.
    move.Move(home, 0, 5, TweenEase::linear, [&](auto*) { hasArrived = true; });
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(move.GetDirection(), 1);
    Game().Wait(0.5f);
    EXPECT_THAT(hen.Position(), IsNear(home));
}

TEST_F(PluginsTest, AWandererWalksFarEnoughFacingItsWayAndIsHeardOnlyThen) {
    OpenSolved();
    Wander wander({.speed = 0.5f, .pauses = {1, 2}});
    wander.Init(Named("Hen"), {-1, 1});
    wander.SetMove(0);
    const auto isHeard = [] { return AudioController::Instance().IsSoundPlay(SOUND_TYPE::Animals_chiken_walk); };
    for (int walk = 0; walk < 5; ++walk) {
        // Read while the hen is at rest, so that the whole walk is measured.
        const float from = Place("Hen").x;
        Game().WaitUntil([] { return Playing("Hen") == "walk"; }, "a walk");
        EXPECT_TRUE(isHeard());
        Game().WaitUntil([] { return Playing("Hen") == "idle"; }, "a rest");
        const float to = Place("Hen").x;
        EXPECT_GE(std::abs(to - from), 0.5f);
        EXPECT_LE(std::abs(to), 1);
        // A walk from 0.5 to -0.3 gives the sign of 0.8, so a direction of 1 means facing left and
        // -1 facing right.
        EXPECT_EQ(Named("Hen").GetPlugin<Puzzle_ObjectPlugin_Move>()->GetDirection(), Sign(from - to));
        // Gives the sound time to stop, yet is shorter than the shortest pause of 1, so the next
        // walk has not begun.
        Game().Wait(0.5f);
        EXPECT_FALSE(isHeard());
    }
}

TEST_F(PluginsTest, ADropZoneIsFoundOnceItsOwnerIsPlacedAndOnlyFromInFront) {
    Open();
    EXPECT_THAT(All<Puzzle_ObjectCollider>("Zone"), IsEmpty());
    Do("solve wait:1");
    const Vec2 place = Middle("Bucket");
    // The same spot is tried with the right key from z -50, with another key, and with the right
    // key from z 7 on the far side. Only the first may find the zone.
    ASSERT_EQ(Puzzle_Object::RaycastColliders({place, -50}, "bucket", 1).size(), 1u);
    EXPECT_THAT(Puzzle_Object::RaycastColliders({place, -50}, "pool", -1), IsEmpty());
    EXPECT_THAT(Puzzle_Object::RaycastColliders({place, 7}, "bucket", -1), IsEmpty());
}

TEST_F(PluginsTest, APooledThingIsHandedOverDeliveredOrThrownAndUsedAgain) {
    OpenSolved();
    Ref<PooledObject> pear;
    TouchObject& sun = Named("Sun").GetTouchObject();
    // The touch that lands on the sun is handed on to a pear from the pool, so the rest of the
    // same drag moves the pear.
    sun.OnTouchObject_TouchDown.Add(&sun, [&](TouchObject*, const Touches& touches) {
        pear = HandItemToFinger(&Named<ObjectPool>("Pears"), touches)->PuzzleObject<PooledObject>();
    });
    Game().Drag(Middle("Sun"), Middle("Bucket"), 0.3f);
    EXPECT_EQ(ReceiverUnder<Puzzle_Object>(pear->GetObjectSize(), {"bucket"}), &Named("Bucket"));

    // Kept to show that the second drag gets this very object back from the pool and not a new
    // one.
    const PooledObject* first = pear;
    Throw(*pear, *pear->GetComponent<Object_Falling>(), {pear.Get(), &PooledObject::ReturnToPool});
    Game().Wait(1.5f);
    EXPECT_FALSE(pear->Object().IsActive());
    Game().Drag(Middle("Sun"), {0, 0.5f}, 0.3f);
    EXPECT_EQ(pear, first);
    EXPECT_THAT(pear->GetTransform().Position(), IsNear(Vec2(0, 0.5f)));
    // No bucket is under the pear here, so the answer must be null and not the receiver from its
    // first use.
    EXPECT_EQ(ReceiverUnder<Puzzle_Object>(pear->GetObjectSize(), {"bucket"}), nullptr);
}

using FarEnoughTest = WorldTest;

// Where no x is far enough from the walker, it takes the last draw that it may make, and makes no more.
TEST_F(FarEnoughTest, WithNoPlaceFarEnoughTheLastAllowedDrawIsTaken) {
    // Every x in this range is within 0.1 of the walker at 0 while a distance of 1 is asked for,
    // so no draw can be accepted.
    constexpr Vec2 kNarrow{0, 0.1f};
    for (const int mostDraws : {1, 100, 101}) {
        Restart(7);
        // Seeded like the world, so it yields the same numbers and can tell which draw is the last
        // one allowed.
        RandomGenerator same(7);
        float last = 0;
        for (int draw = 0; draw < mostDraws; ++draw) last = same.Range(kNarrow.x, kNarrow.y);
        EXPECT_EQ(FarEnoughX(kNarrow, 0, 1, mostDraws), last) << mostDraws;
        // The next draw must agree as well. One draw too many or too few in FarEnoughX would have
        // shifted the two sequences against each other.
        EXPECT_EQ(Random::Range(kNarrow), same.Range(kNarrow.x, kNarrow.y)) << mostDraws;
    }
}

using PuzzleCheckTest = WorldTest;

TEST_F(PuzzleCheckTest, WhatAPuppetCouldNotPlayFailsTheLoad) {
    UseBundle("pasture");
    const struct {
        const char *mixIn, *with, *complaint;
    } cases[] = {
        {"wobbler", R"("tap": ["dance"])", "has no animation \"dance\""},
        {"wobbler", R"("clips": [{"_key": "tap"}])", "is there twice"},
        {"skins", R"("skins": ["tartan"])", "has no skin \"tartan\""},
        {"eater", R"("eats": ["hay"], "eat": ["happy"])", "an eater needs"},
        {"hopper", R"("tap": [])", "a hopper needs"},
    };
    for (const auto& [mixIn, with, complaint] : cases) {
        // Doubled braces come out as single ones. The two placeholders take the extra base and the
        // faulty entry, so each case differs from a sound puppet in those alone.
        const std::string json =
            fmt::format(R"({{"base": ["shared/puzzle/prop", "shared/puzzle/puppet", "shared/puzzle/{}"],
                                                  "with": {{"drawing": "shared/cast/hen", {}}}}})",
                        mixIn, with);
        // The message is checked too, so a load that fails for some other reason does not pass.
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace hayloft
