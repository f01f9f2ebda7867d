/*
 * Plays fingers against squares built from JSON settings and checks where the pieces land, what
 * velocity they report and which swipes reach their owner. A test puts fingers down, moves them
 * over a number of frames and then reads the piece, so the expected values depend on both distance
 * and elapsed time. Several tests repeat one gesture across coordinate spaces, detection modes or
 * frame rates and put the case in the failure message.
 */
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "touch/TouchTest.h"

namespace hayloft {
namespace {

using SWIPE_DIRECTION = TouchObject_Swipe::SWIPE_DIRECTION;
using TouchObjectTest = TouchTest;

// An owner that keeps its object on a rail and remembers swipes.
struct Rail : Component, ITouchObject_Update, ITouchObject_Swipe {
    // Dropping y and keeping x and z makes the rail horizontal: a drag to (1, 0.8) must leave the
    // object at (1, 0).
    Vec3 OnTouch_DownPosition(TouchObject*, Vec3 proposed) override { return {proposed.x, 0, proposed.z}; }
    void OnTouch_Swipe(TouchObject*, SWIPE_DIRECTION direction) override { swipes.push_back(direction); }

    std::vector<SWIPE_DIRECTION> swipes;
};

// The root and its child Hole carry the same components, and one kind is used both for hitting and
// for excluding. While Hole is active it covers the root's centre, so the centre misses; once Hole
// is inactive the same point hits. The root lies at z 7 and the tested point at z 0, so depth must
// not matter.
TEST_F(TouchObjectTest, EveryKindOfAreaHitsAndExcludes) {
    for (const char* kind :
         {"spriteRenderer", "collider2D", "objectSize", "list_spriteRenderer", "list_collider2D", "list_objectSize"}) {
        UseBundle("puppet");
        const char* parts = R"("SpriteRenderer": {"sprite": "puppet/arch", "size": [1, 1]},
                               "BoxCollider2D": {"size": [9, 9]}, "ObjectSize": {})";
        SceneObject& root = Build(fmt::format(
            R"({{"z": 7, "components": {{{0}, "TouchObject": {{"_touchRegType": "{1}", "_touchNotWorkType": "{1}",
                "_notWorkSpriteRenderer": "Hole", "_notWorkCollider2D": "Hole", "_notWorkSizeGetter": "Hole",
                "_notWorkSpritesRenderer": ["Hole"], "_notWorkColliders2D": ["Hole"], "_notWorkSizesGetter": ["Hole"]}}}},
                "children": {{"Hole": {{"components": {{{0}}}}}}}}})",
            parts, kind));
        const auto& touch = Find<TouchObject>();
        const Vec3 inside(touch.HitBounds()->Center(), 0);
        EXPECT_FALSE(touch.CheckContainsPos(inside, false)) << kind;
        Find("Hole").SetActive(false);
        EXPECT_TRUE(touch.CheckContainsPos(inside, false)) << kind;
        EXPECT_FALSE(touch.CheckContainsPos({touch.HitBounds()->Max() + 0.01f, 0}, false)) << kind;
        root.SetActive(false);
        EXPECT_FALSE(touch.CheckContainsPos(inside, false)) << kind;
    }
}

// The fingers start at x 0.1 and -0.1, so their average is the piece's centre and it must not
// jump. Finger 1 then goes to (1.1, 0.4), which moves the average to ((1.1 - 0.1) / 2, 0.4 / 2) =
// (0.5, 0.2). The z of -50 is expected both while held and after release, although the piece was
// placed at 3.
TEST_F(TouchObjectTest, ADragFollowsTheAverageOfItsFingersInEverySpace) {
    for (const char* space : {"worldPoint", "screenPoint", "viewportPoint"}) {
        TouchObject& piece =
            Square("Piece", {0, 0, 3}, fmt::format(R"({} "_moveCoordUsing": "{}",)", kDraggable, space));
        Down(1, {0.1f, 0});
        Down(2, {-0.1f, 0});
        Frames();
        EXPECT_THAT(PlaceOf(piece), IsNear(Vec3(0, 0, -50))) << space;
        Slide(1, {1.1f, 0.4f}, 0.1f);
        Up(1);
        Up(2);
        Frames();
        EXPECT_THAT(PlaceOf(piece), IsNear(Vec3(0.5f, 0.2f, -50))) << space;
        // The next pass puts another piece at the same place, so this one stops taking touches
        // first.
        piece.SetTouchable(false);
    }
}

TEST_F(TouchObjectTest, TheOwnerHasTheLastWordOnWhereADragGoes) {
    TouchObject& cart = Square("Cart", {0, 0, 0}, kDraggable);
    cart.Object().AddComponent<Rail>();
    // Init runs after the owner is added, so that the touch object can find it.
    cart.Init();
    Drag({0, 0}, {1, 0.8f});
    EXPECT_THAT(PlaceOf(cart), IsNear(Vec2(1, 0)));
}

// The two layouts differ in what is moved: the lifter itself, or a separate Shift container. Let
// go partway, the picture must stay put and the piece must come to it, so nothing jumps on screen.
TEST_F(TouchObjectTest, ThePictureLiftsUnderTheFingerAndStaysWhereItIsLetGo) {
    const char* lifts[] = {
        R"("Lift": {"components": {"TouchObject_Lifter": {"_scaleContainer": "Art"}}, "children": {"Art": {"scale": 0.5}}})",
        R"("Lift": {"components": {"TouchObject_Lifter": {"_scaleContainer": "Art", "_positionContainer": "Shift"}}},
           "Shift": {"children": {"Art": {"scale": 0.5}}})"};
    for (const char* lift : lifts) {
        TouchObject& piece = Square("Piece", {0, 0, 0}, R"("_isCanMove": true, "_lifter": "Lift",)", "", lift);
        const auto& art = Find<Transform>("Art");
        Down(1, {0.2f, 0.1f});
        Run(0.1f);
        // A reading of 0.25 after 0.1 seconds fits a lift that takes 0.4 seconds, so the release
        // below comes well before its end.
        EXPECT_FLOAT_EQ(piece.GetLifterLocalMoveTime(), 0.25f);
        const Vec2 halfway = art.Position();
        EXPECT_TRUE(halfway.x > 0 && halfway.x < 0.2f);
        Up(1);
        Run(0.5f);
        EXPECT_THAT(art.Position(), IsNear(halfway));
        EXPECT_THAT(PlaceOf(piece), IsNear(halfway));

        Drag({0.2f, 0.1f}, {1, 0.5f});
        EXPECT_THAT(art.Position(), IsNear(Vec2(1, 0.5f)));
        EXPECT_THAT(PlaceOf(piece), IsNear(Vec2(1, 0.5f)));
        EXPECT_EQ(art.LocalScale(), Vec3(1));
    }
}

// Here the lifter sits on the piece itself, and letting go starts a tween on that same object. If
// the lifter stopped its own object's tweens when it settles, the piece would not arrive at x = 1.
TEST_F(TouchObjectTest, ALifterOnThePieceLeavesThePiecesOwnTweensRunning) {
    TouchObject& piece = Square("Piece", {0, 0, 0}, R"("_isCanMove": true, "_lifter": ".",)",
                                R"("TouchObject_Lifter": {"_positionContainer": "Art"},)", R"("Art": {})");
    piece.OnTouchObject_TouchUp.Add(&piece, [&] { Tween::MoveTo(piece.Object(), {.x = 1, .time = 0.2f}); });
    Tap({0.2f, 0});
    Run(0.5f);
    EXPECT_FLOAT_EQ(PlaceOf(piece).x, 1);
    EXPECT_EQ(Find<Transform>("Art").LocalPosition(), Vec3(0));
}

TEST_F(TouchObjectTest, AFlickThrowsAlikeOnDisplaysFasterThanTheFinger) {
    constexpr int kReportRate = 60;
    constexpr Vec2 kSpeed{-3, 2};
    for (const char* space : {"worldPoint", "screenPoint"}) {
        for (const int rate : {30, 60, 75, 90, 120, 144, 240}) {
            TouchObject& ball =
                Square("Ball", {0, 0, 0}, fmt::format(R"({} "_moveCoordUsing": "{}",)", kDraggable, space),
                       R"("TouchObject_Velocity": {"velocityDircetionType": "xy"},)");
            const auto step = [&](int frames = 1) {
                for (int i = 0; i < frames; ++i) World::Current().Step(1.0f / rate);
            };
            Down(1, {0, 0});
            step(rate / 3);
            for (int frame = 1; frame <= rate / 5; ++frame) {
                // Whole reports that have arrived by this frame; the division rounds down. At 240
                // frames a second, frames 1 to 3 give 0 and frame 4 gives 1, so the finger stands
                // still for three frames out of four, and that must not be taken for a stop.
                const int reports = frame * kReportRate / rate;
                Move(1, kSpeed * (static_cast<float>(reports) / kReportRate));
                step();
                // Whichever of these frames it were let go in.
                if (frame > rate / 10) {
                    EXPECT_THAT(ball.GetShiftVelocity(), IsNear(kSpeed, 0.4f)) << space << " " << rate << " " << frame;
                }
            }
            // The frames of one report period, rounded up: 1 at 60, 2 at 75, 4 at 240. A finger
            // that has been still for that long has really stopped, so the velocity must be
            // exactly zero.
            step((rate + kReportRate - 1) / kReportRate);
            EXPECT_EQ(ball.GetShiftVelocity(), Vec2(0)) << space << " " << rate;
            Up(1);
            step();
            ball.SetTouchable(false);
        }
    }
}

// Each axis is counted by itself. In the second slide x turns back, so it gives -0.2 / 0.2 = -1,
// while y keeps its direction and counts from the start: 0.5 / 0.4 = 1.25. The third slide lasts a
// full second, long enough for the earlier moves to drop out: -0.6 / 1 and 0.3 / 1.
TEST_F(TouchObjectTest, TheVelocityCountsFromTheLastTurnOrStopAndForgetsOldMoves) {
    const TouchObject& ball =
        Square("Ball", {0, 0, 0}, kDraggable, R"("TouchObject_Velocity": {"velocityDircetionType": "xy"},)");
    Down(1, {0, 0});
    Frames();
    Slide(1, {1, 0.1f}, 0.2f);
    EXPECT_THAT(ball.GetShiftVelocity(), IsNear(Vec2(5, 0.5f)));
    Slide(1, {0.8f, 0.5f}, 0.2f);
    EXPECT_THAT(ball.GetShiftVelocity(), IsNear(Vec2(-1, 1.25f)));
    Slide(1, {0.2f, 0.8f}, 1);
    EXPECT_THAT(ball.GetShiftVelocity(), IsNear(Vec2(-0.6f, 0.3f)));
    Frames();
    EXPECT_EQ(ball.GetShiftVelocity(), Vec2(0));
}

TEST_F(TouchObjectTest, OnlyAQuickLongEnoughFlickIsASwipeAndOnlyOnce) {
    // The longer axis picks the direction, so (0.1, 0.2) is Up. The last two cases fail for
    // different reasons: 0.1 in 0.1 seconds is as fast as the accepted 0.2 in 0.2 but too short,
    // and 0.2 in a second is too slow.
    const struct {
        Vec2 to;
        float seconds;
        std::vector<SWIPE_DIRECTION> swipes;
    } cases[] = {{{0.5f, 0.1f}, 0.2f, {SWIPE_DIRECTION::Right}},
                 {{-0.2f, 0}, 0.2f, {SWIPE_DIRECTION::Left}},
                 {{0.1f, 0.2f}, 0.2f, {SWIPE_DIRECTION::Up}},
                 {{0, -0.2f}, 0.2f, {SWIPE_DIRECTION::Down}},
                 {{0.1f, 0}, 0.1f, {}},
                 {{0.2f, 0}, 1, {}}};
    for (const char* mode : {"touch_update", "touch_up"}) {
        TouchObject& leaf =
            Square("Leaf", {0, 0, 0}, "", fmt::format(R"("TouchObject_Swipe": {{"_detectType": "{}"}},)", mode));
        auto& owner = leaf.Object().AddComponent<Rail>();
        leaf.Init();
        for (const auto& flick : cases) {
            Drag({0, 0}, flick.to, flick.seconds);
            // Taking the list out empties it for the next flick, and comparing all of it also
            // catches a swipe reported twice.
            EXPECT_EQ(std::exchange(owner.swipes, {}), flick.swipes) << mode << " " << flick.to.x;
        }
    }
}

}  // namespace
}  // namespace hayloft
