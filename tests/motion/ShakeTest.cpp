/*
 * Plays shakes and jelly wobbles on a single object and checks the motion at chosen moments, along
 * with how often completion is reported. Shakes are driven through their common base, whichever
 * kind the template holds, and take their settings as a list of names and values. With the default
 * settings one cycle lasts a second, so a quarter of it is the peak of the sine. The wobbles are
 * restarted, looped and stopped to show that the object's rest isn't lost.
 */
#include "motion/Object_Jelly.h"
#include "motion/Object_JellyExt.h"
#include "motion/Shakes.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using enum Shake_Main::CURVE_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;

class ShakeTest : public WorldTest {
protected:
    Shake_Main& Make(std::string_view kind) {
        Build(fmt::format(R"({{"position": [1, 2], "components": {{"{}": {{}}}}}})", kind));
        Find<Shake_Main>().OnShake_Complete = [this] { ++_completions; };
        return Find<Shake_Main>();
    }
    // Height above the rest, as Make places the object at y = 2.
    float Lift() { return Find<Transform>().LocalPosition().y - 2; }

    int _completions = 0;
};

TEST_F(ShakeTest, AHopRisesLandsAndCompletesOnce) {
    Make("Shake_Position").Play({"Time", 0.5f, "amplitude", 0.3f, "curvetype", sin_half, "looptype", TweenLoop::none});
    // Half of the 0.5 s hop is the top of the half sine, so the lift equals the amplitude.
    Run(0.25f);
    EXPECT_NEAR(Lift(), 0.3f, 1e-4);
    Run(1);
    EXPECT_NEAR(Lift(), 0, 1e-4);
    EXPECT_EQ(_completions, 1);

    Find<Shake_Main>().Play();
    Find<Shake_Main>().Stop();
    EXPECT_EQ(_completions, 1) << "a shake that has not stepped stops without a word";
}

TEST_F(ShakeTest, SpinsAndSwaysAlikeAtAnyFrameRate) {
    // Five seconds are five cycles: a looping linear spin adds up to 500, and ping-pong ends its
    // fifth pass at 100. At a time scale of 0.25 they are 1.25 cycles, a sine's peak, which
    // damping lowers from 10 to 8.536.
    const std::pair<Shake_Main::Args, float> cases[] = {
        {{"curvetype", linear, "amplitude", 100.0f}, 500},
        {{"curvetype", linear, "amplitude", 100.0f, "looptype", TweenLoop::pingPong}, 100},
        {{"amplitude", 10.0f, "timescale", 0.25f}, 10},
        {{"amplitude", 10.0f, "timescale", 0.25f, "looptype", TweenLoop::pingPong}, 10},
        {{"amplitude", 10.0f, "timescale", 0.25f, "usingdamping", true}, 8.536f},
    };
    for (const int rate : {30, 60, 144}) {
        for (const auto& [args, angle] : cases) {
            Make("Shake_Rotation").Play(args);
            for (int frame = 0; frame < 5 * rate; ++frame) World::Current().Step(1.0f / rate);
            // Angles are compared round the circle, so 500 matches 140.
            EXPECT_NEAR(DeltaAngle(Find<Transform>().LocalAngle(), angle), 0, 0.02) << rate;
        }
    }
    EXPECT_EQ(_completions, 0);
}

TEST_F(ShakeTest, AStopReachesTheRestFromAnywhere) {
    for (const float timeScale : {1.0f, 1.7f}) {
        for (const float played : {0.2f, 0.7f}) {
            for (const float speed : {0.0f, -0.2f, 2.0f}) {
                _completions = 0;
                Shake_Main& shake = Make("Shake_Position");
                shake.Play({"timescale", timeScale});
                Run(played);
                shake.Stop(speed);
                // A stop at speed 0 completes within the call; the others need frames. Either way
                // the count ends at exactly one.
                EXPECT_EQ(_completions, speed == 0);
                Run(0.25f);
                EXPECT_NEAR(Lift(), 0, 1e-4) << timeScale << " " << played << " " << speed;
                EXPECT_EQ(_completions, 1);
            }
        }
    }
}

TEST_F(ShakeTest, PlayedOnItsWayToRestItCanStillBeStopped) {
    Shake_Main& shake = Make("Shake_Position");
    shake.Play();
    Run(0.3f);
    shake.Stop(1);
    Frames(2);
    // Playing again drops the return to rest and its completion, and starts the cycle afresh: 1.25
    // s later the lift is at the peak of the second cycle.
    shake.Play();
    Run(1.25f);
    EXPECT_NEAR(Lift(), 1, 1e-3);
    EXPECT_EQ(_completions, 0);
    shake.Stop();
    Run(0.1f);
    EXPECT_NEAR(Lift(), 0, 1e-4);
}

TEST_F(ShakeTest, APauseKeepsItsPlaceAndABadListSetsNothing) {
    Shake_Main& shake = Make("Shake_Scale");
    // The last name has no value, so the whole list is refused, including the 9 seconds ahead of
    // it, yet the shake plays.
    shake.Play({"time", 9.0f, "amplitude"});
    EXPECT_THAT(TakeErrors(), ElementsAre("Shake Error: Hash requires an even number of arguments!"));
    Run(0.1f);
    shake.Pause();
    Run(0.4f);
    shake.Play({"amplitude", -0.5f, "timeshift", true});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("timeshift")));
    // The 0.4 s of pause don't count, so 0.1 + 0.15 = 0.25 s reaches the peak of a one-second
    // cycle.
    Run(0.15f);
    EXPECT_THAT(Find<Transform>().LocalScale(), IsNear(Vec3(1.5f, 0.5f, 1)));
}

TEST_F(ShakeTest, DrivenByHandItFollowsTheValueRoundTheCycle) {
    Shake_Main& shake = Make("Shake_Position");
    // No Play is needed, and the value may go backwards: 0.75 is the sine's trough and 0.25 its
    // peak.
    shake.UpdateManual(0.75f);
    EXPECT_NEAR(Lift(), -1, 1e-4);
    shake.UpdateManual(0.25f);
    EXPECT_NEAR(Lift(), 1, 1e-4);
}

using JellyTest = WorldTest;

TEST_F(JellyTest, RestartedWobblesKeepTheirRestAndOnlyTheLastCallsBack) {
    Build(R"({"components": {"Object_Jelly": {}}})");
    auto& jelly = Find<Object_Jelly>();
    std::string heard;
    jelly.Play([&] { heard += "first"; });
    Run(0.5f);
    EXPECT_THAT(Find<Transform>().LocalScale(), IsNear(Vec3(1.048f, 0.952f, 1)));
    // This starts in mid-wobble, at 1.048, yet the object must come back to exactly 1. The
    // callback starts another run, so a finished run has to be cleared before its callback is
    // called.
    jelly.Play([&] { jelly.Play([&] { heard += "chained"; }); });
    Run(2.1f);
    EXPECT_EQ(heard, "chained");
    EXPECT_FALSE(jelly.IsPlay());
    EXPECT_EQ(Find<Transform>().LocalScale(), Vec3(1));
}

TEST_F(JellyTest, ALoopingWobbleWaitsBeforeEveryRunUntilItIsStopped) {
    Build(R"({"angle": 20, "components": {"Object_JellyExt":
              {"_transformRotation": [0, 0, 10], "_playDelay": 0.5, "_loopDelay": 2, "_loopType": "loop"}}})");
    Find<Object_JellyExt>().Play();
    // Both delays precede the first run, 0.5 + 2 = 2.5 s. Later runs wait for the loop delay
    // alone: the first ends at 3.5 s and the second starts at 5.5 s.
    for (const auto& [seconds, angle] : {std::pair(2.5f, 20.0f), {0.15f, 20.943f}, {2.85f, 20.0f}, {0.15f, 20.943f}}) {
        Run(seconds);
        EXPECT_NEAR(Find<Transform>().LocalAngle(), angle, 0.01);
    }
    Find<Object_JellyExt>().Stop();
    Run(0.1f);
    EXPECT_EQ(Find<Transform>().LocalAngle(), 20);
}

}  // namespace
}  // namespace hayloft
