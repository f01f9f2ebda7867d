/*
 * Moves the camera by touches and by direct calls and compares its x with computed positions.
 * ScrollingScreen passes touch events on to the one CameraScroll, while the fixture supplies
 * borders, an object that can be dragged and one that cannot. What lies under the finger decides
 * the outcome: background scrolls the view, the movable object scrolls it when held near an edge,
 * and the fixed object blocks scrolling.
 */
#include "camera/CameraScroll.h"

#include "camera/CameraController.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/StageTest.h"
#include "touch/GameTouchController.h"
#include "touch/TouchObject.h"

namespace hayloft {
namespace {

// Drives its scroller as a screen that scrolls would.
class ScrollingScreen : public GameTouchController {
    void GameTouchInit() override { CameraScroll::instance->Init(); }
    void OnTouchSimple_Down(const Touches& touches, int) override { CameraScroll::instance->OnTouch_Down(touches); }
    void OnTouchSimple_Up(const Touches&, int, int) override { CameraScroll::instance->OnTouch_Up(); }
    void OnTouchSimple_DownUpdate(const Touches& touches, int, int, EVENT_SENDING_POSITION position) override {
        // The event carries its position within the update; passing on a single position keeps the
        // scroller from handling the same movement more than once a frame.
        if (position == EVENT_SENDING_POSITION::update_start) CameraScroll::instance->OnTouch_DownUpdate(touches);
    }
};

class CameraScrollTest : public StageTest {
protected:
    // The view is 2 units high at 16:9, so it reaches 1.78 units to each side. The camera's centre
    // can therefore go to 6 - 1.78 = 4.22 before the view meets the border.
    static constexpr float kHalfView = 16.0f / 9;
    static constexpr float kBorder = 6;

    CameraScrollTest() {
        World::Get<TypeRegistry>().Add<ScrollingScreen>();
        Build(R"({"components": {"ScrollingScreen": {},
                "CameraScroll": {"_borderPointMin": "Min", "_borderPointMax": "Max", "_borderScrollOut": 1}},
            "children": {"Min": {"position": [-6, 0]}, "Max": {"position": [6, 0]},
                "Ball": {"position": [0, 0.7], "components": {"BoxCollider2D": {"size": [0.4, 0.4]},
                                                              "TouchObject": {"_touchRegType": "collider2D", "_isCanMove": true}}},
                "Post": {"position": [0, -0.7], "components": {"BoxCollider2D": {"size": [0.4, 0.4]},
                                                               "TouchObject": {"_touchRegType": "collider2D"}}}}})");
        // The objects must be initialised and made touchable before a press can find them;
        // otherwise it would count as one on the background.
        for (const char* name : {"Ball", "Post"}) {
            Find<TouchObject>(name).Init();
            Find<TouchObject>(name).SetTouchable(true);
        }
        Frames();
    }

    static CameraScroll& Scroll() { return *CameraScroll::instance; }
    static float CameraX() { return CameraController::instance->MainTransform()->Position().x; }

    // Places are as the unscrolled view would have them.
    void Press(Vec2 place) {
        Down(0, place);
        Frames();
    }
};

TEST_F(CameraScrollTest, TheBackgroundFollowsTheFingerAndGlidesOnAfterAFlick) {
    Press({1, 0});
    Slide(0, {-0.5f, 0}, 0.25f);
    // The background stays under the finger: going from 1 to -0.5 moves the camera 1.5 the other
    // way.
    EXPECT_NEAR(CameraX(), 1.5f, 0.01f);
    Up(0);
    Run(0.2f);
    EXPECT_TRUE(Scroll().IsUsing());
    Run(0.4f);
    EXPECT_FALSE(Scroll().IsUsing());
    // Half a second of steps that shrink from 0.1 to nothing.
    EXPECT_NEAR(CameraX(), 1.5f + 1.45f, 0.02f);
}

TEST_F(CameraScrollTest, AFingerOnAFixedObjectDoesNotScroll) {
    Drag({0, -0.7f}, {-1, -0.7f});
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(CameraScrollTest, ABorderGivesLessAndLessAndNoMoreThanItsSlack) {
    // The target 100 is cut back to the border, and a speed of 0 arrives at once.
    Scroll().MoveToPoint(100, 0, TweenEase::linear);
    EXPECT_FLOAT_EQ(CameraX(), kBorder - kHalfView);
    Press({1.7f, 0});
    // Each slide is 0.8 units long, so even the first has to move the camera by less than the
    // finger, and each later one by less than the one before.
    float lastGain = 0.8f;
    for (const float x : {0.9f, 0.1f, -0.7f, -1.5f}) {
        const float before = CameraX();
        Slide(0, {x, 0}, 0.5f);
        EXPECT_GT(CameraX(), before);
        EXPECT_LT(CameraX() - before, lastGain);
        lastGain = CameraX() - before;
    }
    EXPECT_EQ(Scroll().CheckCamBorderOut(), 1);
    EXPECT_LE(CameraX(), kBorder + 1 - kHalfView);
}

TEST_F(CameraScrollTest, AnObjectHeldAtAnEdgeScrollsEverFasterUntilItIsTakenBack) {
    Press({0, 0.7f});
    Slide(0, {-0.8f, 0.7f}, 0.2f);
    EXPECT_EQ(CameraX(), 0);
    Slide(0, {-1.2f, 0.7f}, 0.1f);
    Run(0.4f);
    const float first = CameraX();
    Run(0.4f);
    EXPECT_LT(first, 0);
    // Both values are negative: the second 0.4 seconds must go further left than the first. The
    // ball stays under the finger at -1.2 from the camera's centre meanwhile.
    EXPECT_LT(CameraX() - first, first);
    EXPECT_NEAR(Find<Transform>("Ball").Position().x, CameraX() - 1.2f, 0.1f);

    Slide(0, {-0.3f, 0.7f}, 0.1f);
    // Gives the scrolling time to settle before the position is taken as the resting one.
    Run(0.5f);
    const float stopped = CameraX();
    Run(0.5f);
    EXPECT_EQ(CameraX(), stopped);
}

TEST_F(CameraScrollTest, AGlideToAPointReportsItsEndUnlessAFingerStopsIt) {
    int arrivals = 0;
    Scroll().MoveToPoint(2, 4, TweenEase::linear, [&] { ++arrivals; });
    Run(0.6f);
    EXPECT_FLOAT_EQ(CameraX(), 2);
    Scroll().MoveToPoint(-2, 4, TweenEase::linear, [&] { ++arrivals; });
    // At 4 units a second the camera gets from 2 to 1 in 0.25 seconds. The press halts it there,
    // and the second callback is dropped.
    Run(0.25f);
    Press({1, 0});
    Run(1);
    EXPECT_NEAR(CameraX(), 1, 0.1f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraScrollTest, BordersOnOneSideThatAreCloserThanTheViewDoNotScroll) {
    // The borders are 2 units apart, less than the view's 3.56, and both lie to the right of the
    // centre. Clamping to either would make the camera jump.
    Scroll().Init({3, 5});
    Drag({1, 0}, {-1, 0});
    EXPECT_EQ(CameraX(), 0);
}

}  // namespace
}  // namespace hayloft
