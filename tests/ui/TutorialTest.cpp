/*
 * Steps the tutorial hand through its round of appearing, pressing, moving, leaving and pausing,
 * and checks its place, visibility and sound at chosen moments. The times are sums of the clip
 * lengths below and of the waits already run, so a change to a clip or an earlier wait shifts the
 * later checks. The first tests use the shipped hint; the last two build one with further kinds of
 * movement.
 */
#include "audio/AudioController.h"
#include "ui/InterfaceTest.h"
#include "ui/tutorial/TutorialController.h"

namespace hayloft {
namespace {

// The lengths of the shipped hand's clips.
constexpr float kShowTime = 1.25f;
constexpr float kHideTime = 0.9f;

class TutorialTest : public InterfaceTest {
protected:
    TutorialTest() { Hints().Init(); }

    static TutorialController& Hints() { return *TutorialController::instance; }
    static bool IsTouchHeard() { return AudioController::Instance().IsSoundPlay(SOUND_TYPE::Tutorial_TouchDown); }
    bool IsHandVisible() { return Find("Shown").IsActive(); }

    // The new steps are appended, so they follow the template's own step 0: stir is 1, poke is 2
    // and trace is 3. Off is inactive, so poke falls back to its own place and trace is left with
    // a single point.
    void BuildOtherKinds() {
        Build(R"({
            "base": "shared/ui/hint",
            "components": {"TutorialController": {"_infos+": ["stir", "poke", "trace"]}},
            "children": {
                "stir": {
                    "position": [0.5, 0], "angle": 90,
                    "components": {"TutorialController_InfoRotation": {"_points": ["."], "_radius": 0.2, "_turnCount": 1}}
                },
                "poke": {"position": [-1, 0], "components": {"TutorialController_InfoTouch": {"_points": ["Off", "."]}}},
                "trace": {"components": {"TutorialController_InfoMove": {"_pointsPath": ["stir", "Off"]}}},
                "Off": {"active": false}
            }
        })");
        Hints().Init();
    }
};

TEST_F(TutorialTest, TheHandPressesDragsLeavesAndComesAgain) {
    Hints().Show();
    EXPECT_TRUE(IsHandVisible());
    Run(0.7f);
    EXPECT_FALSE(IsTouchHeard());
    Run(0.15f);
    EXPECT_TRUE(IsTouchHeard());
    EXPECT_THAT(PlaceOf("Finger"), IsNear(PlaceOf("From")));

    // 0.85 seconds have passed, so this ends 0.75 into the drag, about halfway.
    Run(kShowTime - 0.85f + 0.75f);
    EXPECT_THAT(PlaceOf("Finger"), IsNear((PlaceOf("From") + PlaceOf("To")) / 2.0f, 0.06f));
    Find<Transform>("To").SetPositionXY({0, -0.5f});
    Run(0.85f);
    EXPECT_THAT(PlaceOf("Finger"), IsNear(Vec2(0, -0.5f))) << "it follows a target that moves";

    Run(kHideTime + 1.7f);
    EXPECT_FALSE(IsHandVisible());
    EXPECT_TRUE(Hints().IsShow());
    Run(0.4f);
    EXPECT_TRUE(IsHandVisible());
    EXPECT_THAT(PlaceOf("Finger"), IsNear(PlaceOf("From")));
}

TEST_F(TutorialTest, HidingEndsTheLoopAtAnyMoment) {
    Find<TutorialFinger>("Finger").Hide();
    // Before the press, during the drag, while the hand leaves, and in the pause between rounds.
    for (const float moment : {0.5f, 2.0f, 3.2f, 4.5f}) {
        Hints().Show();
        Run(moment);
        const bool wasHeard = IsTouchHeard();
        Hints().Hide();
        // Six seconds is longer than a whole round, so a loop that was still alive would show the
        // hand again. A press sound that had already begun may ring on.
        for (int step = 0; step < 60; ++step) {
            ASSERT_FALSE(IsHandVisible() || Hints().IsShow() || (IsTouchHeard() && !wasHeard)) << moment;
            Run(0.1f);
        }
    }
}

TEST_F(TutorialTest, PointsThatAreDestroyedMidDragDoNoHarm) {
    Hints().Show();
    Run(2);
    Find("From").Destroy();
    Find("To").Destroy();
    // Long enough for the next round to begin without its points.
    Run(10);
    Hints().Hide();
    EXPECT_FALSE(Hints().CheckShow(0));
}

TEST_F(TutorialTest, ScenePointsAreSeenThroughTheGameCamera) {
    CameraController::instance->Main()->SetOrthographicSize(2);
    CameraController::instance->MainTransform()->SetPositionXY({0.4f, 0.1f});
    Hints().Show();
    EXPECT_THAT(PlaceOf("Finger"), IsNear(Vec2(0.3f, 0.1f)));
}

// The circle has radius 0.2 around (0.5, 0) and its angle of 90 starts it at the top. A second
// after the hand has appeared it is at the bottom, half of its one turn.
TEST_F(TutorialTest, TheHandCirclesAndTaps) {
    BuildOtherKinds();
    Hints().Show("stir");
    EXPECT_THAT(PlaceOf("Finger"), IsNear(Vec2(0.5f, 0.2f)));
    Run(kShowTime + 1);
    EXPECT_THAT(PlaceOf("Finger"), IsNear(Vec2(0.5f, -0.2f), 0.04f));

    Hints().Hide();
    Hints().Next();
    Hints().Show();
    EXPECT_THAT(PlaceOf("Finger"), IsNear(Vec2(-1, 0)));
    Run(kShowTime + kHideTime + 0.1f);
    EXPECT_FALSE(IsHandVisible());
}

TEST_F(TutorialTest, AStepWithoutUsablePointsShowsNothing) {
    BuildOtherKinds();
    // In order: before the first step, the template's step without points here, a path with one
    // usable point, and past the end.
    for (const int step : {-1, 0, 3, 4}) {
        EXPECT_FALSE(Hints().CheckShow(step)) << step;
        Hints().Show(step);
        EXPECT_FALSE(Hints().IsShow()) << step;
    }
}

}  // namespace
}  // namespace hayloft
