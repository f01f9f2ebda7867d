/*
 * Puts squares under fingers and compares the events they hear, in order, as words such as
 * "Front.down1": the square, the event and the finger. Down, Move and Up take effect with the next
 * frame, so fingers set between two frames arrive together. The tests cover which object gets a
 * finger, locks, release by hand or by lost focus, handing a finger over, and objects that vanish
 * or throw. The last one listens as a whole screen does.
 */
#include "platform/reflect/Type.h"
#include "platform/system/Application.h"
#include "touch/GameTouchController.h"
#include "touch/TouchTest.h"

namespace hayloft {
namespace {

using enum TOUCH_OBJECT_TAG;
using TouchControllerTest = TouchTest;

TEST_F(TouchControllerTest, EachFingerGoesToTheFrontMostObjectAndOfEqualsToTheLater) {
    Square("Front", {0, 0, -1});
    const TouchObject& back = Square("Back", {0.3f, 0, 0});
    Square("Early", {-1, 0, 0});
    Square("Late", {-1, 0, 0});
    // Finger 1 is over both Front and Back, and the smaller z wins. Finger 3 is over two squares
    // at one place, where the later made wins.
    Down(1, {0.1f, 0});
    Down(2, {0.5f, 0});
    Down(3, {-1, 0});
    Down(4, {-0.1f, 0});
    EXPECT_EQ(HeardInNextFrame(), "Front.down1 Back.down2 Late.down3");
    EXPECT_THAT(back.GetTouchesFingerID(), testing::ElementsAre(2));
    EXPECT_EQ(Dispatcher().GetTouchObjectsCount(), 3);

    // This takes finger 2 to 0.6 from the middle of Back, so its release counts as outside. Such
    // releases are told last, though finger 3 came down after it.
    Move(2, {0.9f, 0});
    for (const int finger : {1, 2, 3, 4}) Up(finger);
    EXPECT_EQ(HeardInNextFrame(), "Front.up1 Front.end1 Late.up3 Late.end3 Back.outside2 Back.end2");
}

TEST_F(TouchControllerTest, TheFilterCanPreferTheNearestOrLetAllThrough) {
    for (const auto& [mode, heard] : {std::pair{"distance_min", "Near.down1"}, {"all", "Near.down1 Front.down1"}}) {
        // The dispatcher in use is switched off before Build makes another with the wanted mode.
        Dispatcher().SetEnabled(false);
        Build(fmt::format(R"({{"components": {{"TouchController": {{}},
            "TouchController_ObjectSort": {{"objectReturnMode": "{}"}}}}}})",
                          mode));
        Square("Near", {0.2f, 0, 0});
        Square("Front", {0, 0, -1});
        // The finger is 0.05 from the middle of Near and 0.15 from that of Front, so distance
        // picks Near although Front lies before it.
        Down(1, {0.15f, 0});
        EXPECT_EQ(HeardInNextFrame(), heard);
        Up(1);
        HeardInNextFrame();
    }
}

TEST_F(TouchControllerTest, TwoFingersLeavingTogetherDoNotReleaseWhatTheFirstDelivered) {
    TouchObject& egg = Square("Egg", {0, 0, 0});
    const auto leaveWithBoth = [&] {
        Down(1, {0, 0});
        Down(2, {0.1f, 0});
        HeardInNextFrame();
        Move(2, {1, 0});
        Up(1);
        Up(2);
        return HeardInNextFrame();
    };
    EXPECT_EQ(leaveWithBoth(), "Egg.up1 Egg.end1 Egg.outside2 Egg.end2");
    // The egg now stops taking touches while it hears finger 1 go. Finger 2 leaves in the same
    // frame, and its outside and end must not follow.
    egg.OnTouchObject_TouchUpUniversal.Add(&egg, [&] { egg.SetTouchable(false); });
    EXPECT_EQ(leaveWithBoth(), "Egg.up1 Egg.end1");
}

TEST_F(TouchControllerTest, LocksSilenceGroupsAndThoseThatJoinThem) {
    Square("Cow", {0, 0, -1}, kDraggable);
    Square("Ok", {0, 0, 0}, R"("_touchObjectTag": "popup",)");
    Down(1, {0, 0});
    EXPECT_EQ(HeardInNextFrame(), "Cow.down1");

    // The second call opens popups again within the lock on all. Finger 1 then goes up without a
    // word from Cow, and finger 2 passes both Cow and Latecomer, which lie in front, to reach Ok.
    Dispatcher().LockWatchObject(all, true);
    Dispatcher().LockWatchObject(popup, false);
    // Made after the lock and in front of the others, this shows that newcomers are silenced too.
    // It gets finger 3 once the lock is lifted.
    Square("Latecomer", {0, 0, -60});
    Up(1);
    Down(2, {0, 0});
    EXPECT_EQ(HeardInNextFrame(), "Ok.down2");

    Dispatcher().LockWatchObject(all, false);
    Up(2);
    Down(3, {0, 0});
    EXPECT_EQ(HeardInNextFrame(), "Latecomer.down3");
}

TEST_F(TouchControllerTest, AnObjectThatMissedTheUnlockIsUnlockedOnItsReturnAndAHeldOneKeepsItsFinger) {
    TouchObject& hen = Square("Hen", {0, 0, 0});
    Dispatcher().LockWatchObject(def, true);
    // The hen is away when its group is unlocked, so it has to lose the lock on coming back.
    hen.SetTouchable(false);
    Dispatcher().LockWatchObject(def, false);
    hen.SetTouchable(true);
    Down(1, {0, 0});
    EXPECT_EQ(HeardInNextFrame(), "Hen.down1");

    // Finger 1 stays down through all of this. Neither a repeated SetTouchable nor a removal and
    // return may cost the hen its finger, or the release would not be heard.
    hen.SetTouchable(true);
    Dispatcher().RemoveObject(&hen);
    hen.SetTouchable(true);
    Up(1);
    EXPECT_EQ(HeardInNextFrame(), "Hen.up1 Hen.end1");
}

TEST_F(TouchControllerTest, AFingerIsHandedFromItsSourceToANewObject) {
    TouchObject& tree = Square("Tree", {0, 0, 0});
    TouchObject& apple = Square("Apple", {5, 5, 0}, kDraggable);
    // The apple takes no touches until it is handed one, and waits at (5, 5), so finding it under
    // the finger shows that the handover moved it.
    apple.SetTouchable(false);
    tree.OnTouchObject_TouchDown.Add(&tree, [&](TouchObject*, const Touches& touches) {
        // The tree lets go of the finger first, so its outside is heard before the apple's down,
        // all within one frame.
        tree.SetTouchUpOutsideManual();
        Dispatcher().AddObjectWithTouch(&apple, touches);
    });
    Down(1, {0.1f, 0.1f});
    EXPECT_EQ(HeardInNextFrame(), "Tree.down1 Tree.outside1 Apple.down1");
    EXPECT_THAT(PlaceOf(apple), IsNear(Vec3(0.1f, 0.1f, -100)));

    Slide(1, {1, -0.5f}, 0.2f);
    EXPECT_THAT(PlaceOf(apple), IsNear(Vec3(1, -0.5f, -50)));
    Up(1);
    EXPECT_EQ(HeardInNextFrame(), "Apple.up1 Apple.end1");
}

TEST_F(TouchControllerTest, LosingFocusReleasesADragOnceWhereItIs) {
    const TouchObject& piece = Square("Piece", {0, 0, 0}, kDraggable);
    Down(1, {0, 0});
    HeardInNextFrame();
    Slide(1, {0.5f, 0}, 0.1f);
    Application::SetFocus(false);
    // No frame runs between the loss of focus and this, so the release must happen within SetFocus
    // itself.
    EXPECT_EQ(Heard(), "Piece.up1 Piece.end1");

    Application::SetFocus(true);
    // The finger is still down after the return, but its drag is over: the piece stays at 0.5 and
    // no second release is heard.
    Slide(1, {1, 0}, 0.1f);
    Up(1);
    EXPECT_EQ(HeardInNextFrame(), "");
    EXPECT_THAT(PlaceOf(piece), IsNear(Vec2(0.5f, 0)));
}

TEST_F(TouchControllerTest, ReleasingByHandTakesOneFingerAndSurvivesTheOwnerLettingGo) {
    TouchObject& wool = Square("Wool", {0, 0, 0});
    Down(1, {0, 0});
    Down(2, {0.1f, 0});
    HeardInNextFrame();
    // Each call releases one finger, the earlier first, and the events are heard before it
    // returns.
    EXPECT_EQ(Dispatcher().TouchObjectUp_Manual(&wool)->fingerID, 1);
    EXPECT_EQ(Heard(), "Wool.up1 Wool.end1");

    // The wool now stops taking touches in the middle of its own release. The record that comes
    // back must still hold the finger's place, and a third call finds nothing and gives null.
    wool.OnTouchObject_TouchUp.Add(&wool, [&] { wool.SetTouchable(false); });
    const TouchRecord second = Dispatcher().TouchObjectUp_Manual(&wool);
    EXPECT_THAT(second->curPositionStruct.WorldPos(), IsNear(Vec2(0.1f, 0)));
    EXPECT_FALSE(second->isTouches);
    EXPECT_EQ(Dispatcher().TouchObjectUp_Manual(&wool), nullptr);
}

TEST_F(TouchControllerTest, OnADesktopTheMouseAndAFingerDragSideBySide) {
    Restart();
    SetStage(true);
    const TouchObject& left = Square("Left", {-1, 0, 0}, kDraggable);
    const TouchObject& right = Square("Right", {1, 0, 0}, kDraggable);
    Down(Input::kMouse, {-1, 0});
    Down(0, {1, 0});
    // The mouse is heard as finger 0, which moves the screen's own finger 0 to 1, so that the two
    // do not collide.
    EXPECT_EQ(HeardInNextFrame(), "Left.down0 Right.down1");
    Move(Input::kMouse, {-1, 0.5f});
    Move(0, {1, -0.5f});
    Frames();
    EXPECT_THAT(PlaceOf(left), IsNear(Vec2(-1, 0.5f)));
    EXPECT_THAT(PlaceOf(right), IsNear(Vec2(1, -0.5f)));
    Up(Input::kMouse);
    EXPECT_EQ(HeardInNextFrame(), "Left.up0 Left.end0");
}

TEST_F(TouchControllerTest, AnObjectDestroyedOrFailingUnderAFingerHarmsNoOther) {
    TouchObject& doomed = Square("Doomed", {-1, 0, 0}, kDraggable);
    TouchObject& faulty = Square("Faulty", {0, 0, 0});
    Square("Sound", {1, 0, 0});
    faulty.OnTouchObject_TouchUp.Add(&faulty, [] { throw std::runtime_error("slipped"); });
    for (const int finger : {0, 1, 2}) Down(finger, {finger - 1, 0});
    Frames();
    // The object goes while finger 0 holds it. What is heard in the next frame is dropped, and the
    // later release of that finger must give no word.
    doomed.Object().Destroy();
    HeardInNextFrame();
    for (const int finger : {0, 1, 2}) Up(finger);
    EXPECT_EQ(HeardInNextFrame(), "Faulty.up1 Faulty.end1 Sound.up2 Sound.end2");
    // The exception ends up as an error line, after which Sound still hears its release. The line
    // has to be taken here, or the fixture would fail the test for it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("slipped"));
}

// A screen that says what it hears.
struct TalkingScreen : GameTouchController {
    void OnTouch_Down(const TouchBatch& batch) override { say(fmt::format("press:{}", batch.size())); }
    void OnTouch_Up(const TouchBatch& batch) override { say(fmt::format("release:{}", batch.size())); }
    void OnTouchSimple_Down(const Touches&, int count) override { say(fmt::format("down:{}", count)); }
    void OnTouchSimple_Up(const Touches&, int in, int out) override { say(fmt::format("up:{},{}", in, out)); }
    void OnTouchSimple_DownUpdate(const Touches&, int moving, int staying, EVENT_SENDING_POSITION) override {
        say(fmt::format("hold:{},{}", moving, staying));
    }

    // This must be set before the first frame that brings a touch, since calling an empty
    // std::function throws.
    std::function<void(const std::string&)> say;
};

TEST_F(TouchControllerTest, AScreenHearsEveryFingerInOrderUnlessItIsSwitchedOff) {
    auto& screen = SceneObject::Create("Screen").AddComponent<TalkingScreen>();
    screen.say = [this](const std::string& word) { Note(word); };
    Square("A", {0, 0, 0});
    Down(1, {0, 0});
    // The screen's batch call comes before the objects' events and its simple call after them.
    EXPECT_EQ(HeardInNextFrame(), "press:1 A.down1 down:1");
    Down(2, {1, 0});
    // Finger 2 lands beside the square, so there is no press and the count is 0. The hold is told
    // twice a frame, and counts finger 1 as staying.
    EXPECT_EQ(HeardInNextFrame(), "down:0 hold:0,1 hold:0,1");
    Up(1);
    EXPECT_EQ(HeardInNextFrame(), "hold:0,0 hold:0,0 release:1 A.up1 A.end1 up:1,0");

    Dispatcher().EnableEventReceiver(&screen, false);
    // Half a unit in 0.25 seconds is 2 units a second, or 2 * kFrame a frame. The dispatcher goes
    // on measuring this while the screen hears nothing, and the shift comes out against the
    // finger's movement.
    Slide(2, {1.5f, 0}, 0.25f);
    EXPECT_EQ(Heard(), "");
    EXPECT_NEAR(Dispatcher().GetScrollVelocity(), 2, 0.01f);
    EXPECT_THAT(Dispatcher().GetSimpleUpdatPositionShift({{2}}).WorldPos(), IsNear(Vec2(-2 * kFrame, 0)));

    Dispatcher().SetIsWatchEnable(false);
    // The screen is already off, so it is the square that would speak if the dispatcher still
    // watched.
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace hayloft
