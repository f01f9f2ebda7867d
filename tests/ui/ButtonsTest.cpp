/*
 * Taps and holds the shipped bar's buttons, and single buttons built from the shared template with
 * plugins added, then checks clicks, scales, pictures and animations. The bar is already shown
 * when a test starts, and its clicks gather in one list in order, so a check made at the end also
 * covers the touches before it. Buttons built by a test must have Init called before they are
 * touched. Waits between steps let the animations finish, except where a test means to catch one
 * midway.
 */
#include "game/ConfigGames.h"
#include "motion/Object_JellyExt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/InterfaceTest.h"
#include "ui/buttons/ButtonPlugin_Skin.h"
#include "ui/buttons/ButtonPlugin_Text.h"

namespace hayloft {
namespace {

using enum BUTTONS_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class ButtonsTest : public InterfaceTest {
protected:
    // The press animation scales this inner object, so it shows whether the button looks pressed.
    float BackScale() { return Find<Transform>("Back/Press").LocalScale().x; }
};

// Next waits above the view until it is shown. A tap 0.4 seconds into its flight goes to where it
// is at that moment and must still be ignored; the same tap counts once it has arrived.
TEST_F(ButtonsTest, TheBarShowsBackInItsCornerAndHoldsNextBack) {
    const Rect view = CameraController::instance->UI()->View();
    EXPECT_THAT(PlaceOf("Back"), IsNear(Vec2(view.Min().x + 0.21f, 0.8f)));
    EXPECT_GT(PlaceOf("Next").y, 1.3f);

    Bar().GetButton(Next)->Show();
    Run(0.4f);
    Tap(PlaceOf("Next"));
    EXPECT_THAT(clicks, IsEmpty()) << "it is still on its way";
    Run(0.5f);
    EXPECT_THAT(PlaceOf("Next"), IsNear(view.Max() - 0.25f));
    Tap(PlaceOf("Next"));
    Tap(PlaceOf("Back"));
    EXPECT_THAT(clicks, ElementsAre(Next, Back));
}

// Touch ends with the call to Hide, not with the animation: Back is tapped two frames later and
// must not click. The callback waits for the slowest button, so it is still due after 0.6 seconds
// and has come exactly once after another 0.6.
TEST_F(ButtonsTest, AGroupHideEndsTouchAtOnceAndReportsWhenTheLastButtonIsGone) {
    Bar().GetButton(Next)->Show();
    Run(1);
    Bar().GetButton(Next)->SetAnimParam(VISIBLE_STATE::hide, -1, 0);
    int reports = 0;
    Bar().Hide([&] { ++reports; });
    Frames(2);
    Tap(PlaceOf("Back"));
    Run(0.6f);
    EXPECT_EQ(reports, 0);
    Run(0.6f);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(clicks, IsEmpty());
}

// The finger stays down throughout and ends outside, so lifting it must not click. Coming back
// inside has to grow the button again to 1.12 without a new press.
TEST_F(ButtonsTest, AButtonFollowsTheFingerOffAndOnAndClicksOnlyInside) {
    const Vec2 inside = PlaceOf("Back");
    Down(0, inside);
    for (const bool isInside : {true, false, true, false}) {
        Frames();
        Move(0, isInside ? inside : Vec2(0));
        Run(0.3f);
        EXPECT_FLOAT_EQ(BackScale(), isInside ? 1.12f : 1);
    }
    Up(0);
    Frames(2);
    EXPECT_THAT(clicks, IsEmpty());

    Tap(inside);
    Run(0.3f);
    EXPECT_THAT(clicks, ElementsAre(Back));
    EXPECT_FLOAT_EQ(BackScale(), 1) << "even after the quickest of taps";
}

// Switching off in the middle of a press must drop the touch at once, before another frame runs,
// and let the button shrink although the finger is still down. The one check of the clicks at the
// end covers both this release and the later tap.
TEST_F(ButtonsTest, AButtonThatIsSwitchedOffDoesNotClick) {
    ButtonGeneral& back = *Bar().GetButton(Back);
    Down(0, PlaceOf("Back"));
    Frames(2);
    EXPECT_TRUE(back.IsTouchDown());
    back.SetEnable(false);
    EXPECT_FALSE(back.IsTouchDown());
    Up(0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(BackScale(), 1);

    back.SetEnable(true);
    // The bar's own lock outranks the button: making the button touchable afterwards must not
    // bring its clicks back.
    Bar().SetButtonTouchableDisable(Back);
    back.SetTouchable(true);
    Tap(PlaceOf("Back"));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ButtonsTest, TheSoundPluginFlipsTheSwitchAndItsSkinsWrapAround) {
    Build(R"({
        "base": "shared/ui/button", "with": {"picture": "shared/ui/buttons#key"},
        "components": {
            "ButtonPlugin_Skin": {"_skinsGO": ["On", "Off", "Spare"]},
            "ButtonPlugin_Sound": {},
            "ButtonGeneral": {"_plugins+": [":ButtonPlugin_Skin", ":ButtonPlugin_Sound"]}
        },
        "children": {"On": {}, "Off": {}, "Spare": {}}
    })");
    Find<ButtonGeneral>().Init();
    // Sound starts switched on, so the first tap turns it off and the second turns it on again.
    // That leaves skin 0 showing, from which Prev must wrap to skin 2, Spare, and Next must wrap
    // back to 0.
    for (const bool isOn : {false, true}) {
        Tap({0, 0});
        EXPECT_EQ(ConfigGames::IsSound(), isOn);
        EXPECT_EQ(Find("On").IsActive(), isOn);
        EXPECT_EQ(Find("Off").IsActive(), !isOn);
    }

    ButtonPlugin_Skin& skin = *Find<ButtonGeneral>().GetPlugin<ButtonPlugin_Skin>();
    skin.Prev();
    EXPECT_TRUE(Find("Spare").IsActive());
    skin.Next();
    EXPECT_EQ(skin.SkinId(), 0);
    EXPECT_EQ(Find<ButtonGeneral>().GetPlugin<ButtonPlugin>(), nullptr) << "only the exact kind matches";
}

TEST_F(ButtonsTest, UnderAFingerAButtonShowsItsOtherPictureAndStopsCallingForAttention) {
    Build(R"({
        "base": "shared/ui/button", "with": {"picture": "shared/ui/buttons#key"},
        "components": {
            "ButtonPlugin_TouchImg": {
                "_skinSR": "Art", "_spriteUp": "shared/ui/buttons#key", "_spriteDown": "shared/ui/buttons#erase"
            },
            "ButtonPlugin_Notification": {"_jellyExt": "Sway"},
            "ButtonGeneral": {"_plugins+": [":ButtonPlugin_TouchImg", ":ButtonPlugin_Notification"]}
        },
        "inside": {"Sway": {"components": {"Object_JellyExt": {"_loopType": "loop", "_transformScale": [1, 1, 0]}}}}
    })");
    // Taken before Init as the reference for the picture at rest, since the test compares pictures
    // and not their names.
    const Asset<Sprite> atRest = Find<SpriteRenderer>("Art").GetSprite();
    // The picture and the sway must change together: while pressed the other picture shows and the
    // sway stands still. Sliding off counts as released and sliding back on as pressed, all within
    // one touch.
    const auto expectPressed = [&](bool isPressed) {
        Run(0.2f);
        EXPECT_EQ(Find<SpriteRenderer>("Art").GetSprite() != atRest, isPressed);
        EXPECT_EQ(Find<Object_JellyExt>("Sway").IsPlay(), !isPressed);
    };
    Find<ButtonGeneral>().Init();
    expectPressed(false);
    Down(0, {0, 0});
    expectPressed(true);
    Move(0, {1, 0});
    expectPressed(false);
    Move(0, {0, 0});
    expectPressed(true);
    Up(0);
    expectPressed(false);
}

// Without an index the text goes to the first entry. A name is matched against the object's own
// name, not its path, so "Label" sets both labels. With three entries, -1 and 3 lie just outside
// either end and must change nothing.
TEST_F(ButtonsTest, TextsAreSetByIndexOrByTheNameOfTheirObjects) {
    Build(R"({
        "components": {"ButtonPlugin_Text": {"_textMeshes": ["Title", "Front/Label", "Behind/Label"]}},
        "children": {
            "Title": {"components": {"TextMesh": {}}},
            "Front": {"children": {"Label": {"components": {"TextMesh": {}}}}},
            "Behind": {"children": {"Label": {"components": {"TextMesh": {}}}}}
        }
    })");
    ButtonPlugin_Text& texts = Find<ButtonPlugin_Text>();
    texts.SetText("first");
    texts.SetText("Label", "named");
    for (const int outside : {-1, 3}) texts.SetText(outside, "lost");
    EXPECT_EQ(Find<TextMesh>("Title").Text(), "first");
    EXPECT_EQ(Find<TextMesh>("Front/Label").Text(), "named");
    EXPECT_EQ(Find<TextMesh>("Behind/Label").Text(), "named");
}

TEST_F(ButtonsTest, APuppetOnAButtonAnswersAClickAndGoesBackToIdle) {
    Build(R"({
        "base": "shared/ui/button", "with": {"picture": "shared/ui/buttons#key"},
        "components": {
            "SkeletonAnimation": {"skeleton": "shared/cast/chick"},
            "ButtonPlugin_Anim": {"_idls": ["idle"], "_taps": ["tap"]},
            "ButtonGeneral": {"_plugins+": ["."]}
        }
    })");
    std::vector<std::string> started;
    SkeletonAnimation& puppet = Find<SkeletonAnimation>();
    // Listening starts before Init, so the idle that Init starts is recorded as well. The three
    // seconds after the tap leave time for the tap clip to end and the second idle to begin.
    puppet.Started.Add(&puppet, [&](const TrackEntryPtr& entry) { started.push_back(entry->Name()); });
    Find<ButtonGeneral>().Init();
    Tap({0, 0});
    Run(3);
    EXPECT_THAT(started, ElementsAre("idle", "tap", "idle"));
}

}  // namespace
}  // namespace hayloft
