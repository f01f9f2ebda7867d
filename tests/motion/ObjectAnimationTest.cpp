/*
 * Builds a small panel from JSON templates, shows and hides it, and checks where it stands, what
 * it reports and when. The fixture's Make merges a test's settings into the panel template,
 * initialises the animation and hooks its four events to one string, so order and repetition show
 * up as text. Tests then step time and compare position, alpha, angle and scale. Expected places
 * are in world units, with the view reaching 1 up and down and 16:9 of that to the sides.
 */
#include "motion/ObjectAnimation.h"

#include "audio/AudioController.h"
#include "platform/reflect/DataNode.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Screen.h"
#include "support/StageTest.h"

namespace hayloft {
namespace {

constexpr float kHalfView = 16.0f / 9;

class ObjectAnimationTest : public StageTest {
protected:
    // A panel of 1 by 0.5 at (0.2, 0.1), with one engine of each kind for `animation` to list.
    ObjectAnimation& Make(std::string_view placement, std::string_view animation = R"("_engines": [])") {
        UseBundle("showcase");
        AddFile("panel.json", R"({"position": [0.2, 0.1],
            "components": {"SpriteRenderer": {"sprite": "showcase/shapes#square", "size": [1, 0.5]}, "ObjectSize": {},
                           "ObjectAnimation_EnginePosition": {}},
            "children": {"Fade": {"components": {"ObjectAnimation_EngineAlpha": {"_spriteRenderers": [".."]}}},
                         "Grow": {"components": {"ObjectAnimation_EngineScale": {}}},
                         "Turn": {"components": {"ObjectAnimation_EngineRotation": {"_hideAngle": 90}}}}})");
        Build(
            fmt::format(R"({{"base": "panel", "components": {{"ObjectPosition": {{{}}}, "ObjectAnimation": {{{}}}}}}})",
                        placement, animation));
        auto& made = Find<ObjectAnimation>();
        // The handlers are added after Init, so anything Init itself raises stays out of _heard.
        made.Init();
        made.OnObjectAnimation_ShowStart.Add(&made, [this] { _heard += "showing "; });
        made.OnObjectAnimation_ShowComplete.Add(&made, [this] { _heard += "shown "; });
        made.OnObjectAnimation_HideStart.Add(&made, [this] { _heard += "hiding "; });
        made.OnObjectAnimation_HideComplete.Add(&made, [this] { _heard += "hidden "; });
        return made;
    }
    Vec2 Place() { return Find<Transform>().Position(); }
    // Reading empties the string, so a check covers just what was raised since the previous one.
    std::string Heard() { return std::exchange(_heard, ""); }

    std::string _heard;
};

TEST_F(ObjectAnimationTest, PlacementsMeetTheEdgesOfTheView) {
    const struct {
        const char* margin;
        const char* more;
        Vec2 show, hide;
    } cases[] = {
        {"Left", "", {-kHalfView + 0.6f, 0.1f}, {-kHalfView - 0.8f, 0.1f}},
        {"Top_right", "", {kHalfView - 0.6f, 0.55f}, {kHalfView + 0.8f, 1.65f}},
        {"Bottom", "", {0.2f, -0.55f}, {0.2f, -1.65f}},
        {"Center", "", {0.1f, 0.2f}, {0.3f, 0.4f}},
        {"Current", "", {0.3f, 0.3f}, {0.6f, 0.7f}},
        {"Left", R"(, "_isLocal": true)", {0.3f, 0.3f}, {0.5f, 0.5f}},
        {"Top_right", R"(, "_showUsingType": "outside_x", "_hideUsingType": "never")", {0.2f, 0.55f}, {0.2f, 0.55f}},
    };
    // Show offsets point inwards from an edge and hide offsets outwards. For Top_right, y is 1 -
    // 0.25 - 0.2 = 0.55 shown and 1 + 0.25 + 0.4 = 1.65 hidden. Current hides relative to the
    // shown place, 0.3 + 0.3 = 0.6, while _isLocal measures both from the panel's own position,
    // 0.2 + 0.3 = 0.5. In the last row x stays at 0.2 and "never" hides where it shows.
    for (const auto& [margin, more, show, hide] : cases) {
        Make(fmt::format(
            R"("_showMarginType": "{0}", "_hideMarginType": "{0}", "_showOffset": [0.1, 0.2], "_hideOffset": [0.3, 0.4]{1})",
            margin, more));
        EXPECT_THAT(Place(), IsNear(show)) << margin << more;
        EXPECT_THAT(Find<ObjectPosition>().HidePos(), IsNear(hide)) << margin << more;
    }
}

TEST_F(ObjectAnimationTest, ShownThingsKeepClearOfANotch) {
    Restart();
    // The safe area loses 100 pixels on the left, which is 0.2 units as 1000 pixels span 2. The
    // right edge gives way by as much when shown, but the hidden place still counts from the real
    // edge, 2 + 0.5.
    World::Provide(std::make_unique<Screen>(IntVec2(2000, 1000), Rect{100, 0, 1900, 1000}));
    SetStage();
    Make(R"("_showMarginType": "Right", "_hideMarginType": "Right")");
    EXPECT_NEAR(Place().x, 2 - 0.2f - 0.5f, 1e-3);
    EXPECT_NEAR(Find<ObjectPosition>().HidePos().x, 2.5f, 1e-3);
}

TEST_F(ObjectAnimationTest, AllEnginesTakeTheFirstOnesTimeAndReportOnce) {
    ObjectAnimation& animation = Make(
        R"("_hideMarginType": "Current", "_hideOffset": [3, 0], "_startVisibleState": "hide")",
        R"("_startVisibleState": "hide", "_engines": [".", "Fade", "Grow", "Turn"], "_showParam": {"_speed": 2, "_delay": 0.5, "_soundType": "Common_fall"})");
    // The way from 3.2 to 0.2 at speed 2 takes 1.5 s after the 0.5 s delay. At 1.25 s the move is
    // therefore half done, at 3.2 - 1.5 = 1.7, and the alpha and the angle are halfway too. Four
    // engines still give one sound and one pair of reports, the event ahead of the callback.
    animation.Show([&](ObjectAnimation*) { _heard += "start "; }, [&](ObjectAnimation*) { _heard += "end "; });
    Run(0.45f);
    EXPECT_EQ(Heard(), "");
    Run(0.1f);
    EXPECT_EQ(AudioController::Instance().GetPlaySoundClass(SOUND_TYPE::Common_fall).size(), 1u);
    Run(0.7f);
    EXPECT_EQ(Heard(), "showing start ");
    EXPECT_THAT(Place(), IsNear(Vec2(1.7f, 0.1f)));
    EXPECT_NEAR(Find<SpriteRenderer>().Alpha(), 0.5f, 1e-3);
    EXPECT_NEAR(Find<Transform>("Turn").Angle(), 45, 0.01);
    EXPECT_GT(Find<Transform>("Grow").LocalScale().x, 1);
    Run(0.75f);
    EXPECT_EQ(Heard(), "shown end ");
    EXPECT_EQ(animation.AnimationState(), ANIMATION_STATE::show);

    // Turning round midway also shows that the callbacks of the first Show are spent: neither
    // "start" nor "end" is heard again.
    animation.Hide();
    Run(0.5f);
    animation.Show();
    Run(5);
    EXPECT_EQ(Heard(), "hiding showing shown ") << "the interrupted direction never completes";
    EXPECT_THAT(Place(), IsNear(Vec2(0.2f, 0.1f)));
}

TEST_F(ObjectAnimationTest, AnEngineThatJumpsDoesNotCompleteForTheOthers) {
    ObjectAnimation& animation = Make("", R"("_engines": ["Grow", "Fade", "Turn"])");
    // A jump raises no start event, and its completion waits for the next frame, once for the
    // three engines.
    animation.SetShow();
    Frames();
    EXPECT_EQ(Heard(), "shown ");
    animation.SetHide();
    EXPECT_EQ(Heard(), "");
    Frames();
    EXPECT_EQ(Heard(), "hidden ");
}

TEST_F(ObjectAnimationTest, WithoutEnginesItIsOverWithinTheCall) {
    ObjectAnimation& animation = Make("", R"("_engines": [], "_startVisibleState": "show")");
    // The panel is already shown, so this call raises nothing, but its callback is kept and runs
    // at the end of the following Hide, after both events.
    animation.Show([&](ObjectAnimation*) { _heard += "stored "; });
    EXPECT_EQ(Heard(), "");
    animation.Hide();
    EXPECT_EQ(Heard(), "hiding hidden stored ");
    EXPECT_EQ(animation.AnimationState(), ANIMATION_STATE::hide);
    animation.SetShow();
    EXPECT_EQ(animation.AnimationState(), ANIMATION_STATE::show);
}

TEST_F(ObjectAnimationTest, LeavesByOneEdgeAndComesBackByAnother) {
    ObjectAnimation& animation =
        Make(R"("_showFromMarginType": "Top", "_hideMarginType": "Left")",
             R"("_startVisibleState": "show", "_showParam": {"_speed": -1}, "_hideParam": {"_speed": -1})");
    // A negative speed is a duration: -1 means one second for whatever distance. Once out at the
    // left, the panel moves to where it will enter, above the top edge at 1 + 0.25.
    animation.Hide();
    Run(0.5f);
    EXPECT_THAT(Place(), IsNear(Vec2((0.2f - kHalfView - 0.5f) / 2, 0.1f)));
    Run(0.5f);
    EXPECT_THAT(Place(), IsNear(Vec2(0.2f, 1.25f)));
    animation.Show();
    Run(1);
    EXPECT_THAT(Place(), IsNear(Vec2(0.2f, 0.1f)));
}

TEST_F(ObjectAnimationTest, TwoEnginesOnOneObjectFailTheContentCheck) {
    EXPECT_THROW(Build(R"({"components": {"ObjectAnimation": {}, "ObjectAnimation_EngineScale": {},
                                          "ObjectAnimation_EngineRotation": {}}})"),
                 DataError);
}

}  // namespace
}  // namespace hayloft
