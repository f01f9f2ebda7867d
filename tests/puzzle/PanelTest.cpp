/*
 * Tests the panel that offers the puzzle's pieces: what a page shows, when a piece snaps in or
 * flies back, when the hint appears and how the panel leaves at the end. Some tests play the
 * scene's own list through Open, while others use OpenWith to start the panel with a chosen few
 * objects. Pieces are moved with Carry and Drop, after which page, place, scale and silhouette are
 * read back. The waits are part of the checks, because pieces fly and the panel slides over many
 * frames.
 */
#include "game/ConfigGames.h"
#include "game/GamePuzzleClass.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/PastureTest.h"
#include "touch/TouchController.h"
#include "touch/TouchObject_Lifter.h"
#include "ui/tutorial/TutorialController.h"

namespace hayloft {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class PanelTest : public PastureTest {
protected:
    // Shows the panel with only these objects, in place of the scene's own list.
    void OpenWith(const std::vector<std::string>& names, std::uint32_t seed = 1) {
        Start({.size = {1024, 768}, .seed = seed});
        // Switched off before the panel is set up by hand, so that the list given to Init below is
        // the one in force.
        First<GamePuzzleClass>().SetEnabled(false);
        // The list is a member and so outlives this call. It is emptied first because a test may
        // open the panel several times, once for each seed.
        _objects.clear();
        for (const std::string& name : names) _objects.emplace_back(&Named(name));
        Panel().OnPuzzlePanel_CollectComplete.Add(&Panel(), [this] { ++_completions; });
        Panel().Init(_objects);
        Panel().Show();
        Game().Wait(1);
    }

    // The panel stands at the right of the view, so a greater value means that it has drawn back.
    static float PanelLeft() { return Panel().GetObjectSize().GetObjectPosition(-1, 0).x; }
    // Takes the first sprite under the first point of the object's slot container, so the object
    // needs at least one point with a sprite.
    static SpriteRenderer& Silhouette(std::string_view name) {
        return *Named(name).SlotContainer()->Points()[0]->Object().GetComponentsInChildren<SpriteRenderer>().at(0);
    }

    std::vector<Ref<Puzzle_Object>> _objects;
    int _completions = 0;
};

TEST_F(PanelTest, ShowsAPageOfWholePiecesThatKeepTheirDistance) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Open({.size = {1024, 768}, .seed = seed});
        EXPECT_GE(Page().size(), 3u);
        // Pieces are checked from the top down, and each must end below the ceiling. After each
        // piece the ceiling moves to 0.049 under its lower edge, which asks for a gap of 0.05 with
        // 0.001 to spare.
        float ceiling = 0.901f;
        for (const std::string& name : Page()) {
            const Rect box = Named(name).GetObjectSize().GetObjectRect();
            EXPECT_LE(box.Max().y, ceiling) << name;
            EXPECT_GT(box.x, PanelLeft() + 0.1f) << name;
            EXPECT_LT(box.Max().x, Game().View().Max().x) << name;
            ceiling = box.y - 0.049f;
        }
        // The ceiling already lies 0.049 under the last piece, so this asks that its lower edge is
        // no deeper than -0.902.
        EXPECT_GE(ceiling, -0.951f);
    }
}

TEST_F(PanelTest, ADropWithinReachSnapsInAtFullSizeAndAnyOtherFliesBack) {
    OpenWith({"Cow", "Hen"});
    const Vec2 home = Place("Cow");
    const Vec3 panelScale = Named("Cow").GetTransform().Scale();

    // A miss of 0.21 is out of reach and the 0.19 further down is within it, which pins the limit
    // between the two.
    Carry(0, "Cow", {0, 0.21f});
    Game().Wait(1);
    EXPECT_THAT(Silhouette("Cow").Alpha(), testing::AllOf(testing::Ge(0.25f), testing::Le(0.5f)));
    Drop(0);
    EXPECT_FALSE(Named("Cow").IsCollectComplete());
    EXPECT_THAT(Place("Cow"), IsNear(home));
    EXPECT_THAT(Named("Cow").GetTransform().Scale(), IsNear(panelScale));
    EXPECT_EQ(Silhouette("Cow").Alpha(), 0);

    Carry(0, "Cow", {0, 0.19f});
    // The short wait ends while the collect animation is still playing, yet place and scale must
    // already be final.
    Drop(0, 0.2f);
    EXPECT_EQ(Playing("Cow"), "collect");
    EXPECT_THAT(Named("Cow").GetTransform().Position(), IsNear(Vec3(0.1f, -0.35f, 6.5f)));
    EXPECT_THAT(Named("Cow").GetTransform().Scale(), IsNear(Vec3(0.8f, 0.8f, 1)));
    EXPECT_EQ(Silhouette("Cow").Alpha(), 0);
}

TEST_F(PanelTest, APieceWaitsForItsPrerequisitesEvenOnesThatAreGone) {
    OpenWith({"Cow", "Daisy", "Hen"});
    EXPECT_THAT(Page(), Not(Contains("Daisy")));
    Carry(0, "Cow");
    // The cow destroys herself as soon as she is placed, so the daisy's prerequisite no longer
    // exists when the page is filled up. It has to count as met, or the daisy would never be
    // offered.
    Named("Cow").OnObject_CollectComplete.Add(&Panel(), [](Puzzle_Object* cow) { cow->Object().Destroy(); });
    Drop(0);
    ASSERT_THAT(Page(), ElementsAre("Hen", "Daisy"));
    EXPECT_TRUE(SlotOf("Daisy").CheckShow());

    for (const char* name : {"Daisy", "Hen"}) {
        Carry(0, name);
        Drop(0);
    }
    // Three placements make one finished puzzle, so there is a single completion call and a
    // collected count of one.
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), 1);
}

TEST_F(PanelTest, ThePieceThatWaitsForAStandingObjectIsOfferedWhateverTheShuffle) {
    // One shuffle could come out right by chance, so six seeds are tried. Each must offer the
    // bucket and never the tree.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        OpenWith({"Bucket", "Tree"}, seed);
        EXPECT_THAT(Page(), ElementsAre("Bucket"));
    }
}

TEST_F(PanelTest, MakesWayForATargetAndStillSlidesOutFromThere) {
    OpenWith({"Rabbit"});
    const float shown = PanelLeft();
    // A whole unit off the target, so that the drop below sends the rabbit back instead of placing
    // it.
    Carry(0, "Rabbit", {-1, 0});
    Game().Wait(1);
    // The panel draws back until its left edge is 0.05 to the right of the silhouette, and returns
    // after the drop.
    EXPECT_NEAR(PanelLeft(), Silhouette("Rabbit").Bounds().Max().x + 0.05f, 1e-3f);
    Drop(0);
    EXPECT_NEAR(PanelLeft(), shown, 1e-3f);

    // A drop exactly on the target ends the puzzle before the panel has heard of the drop. No finger is that
    // exact on purpose, so the test makes this one.
    Carry(0, "Rabbit");
    Game().Wait(1);
    ASSERT_GT(PanelLeft(), shown);
    Puzzle_Slot& slot = SlotOf("Rabbit");
    // Does the parts of a release by hand: the touch ends, the lifter is reset and the slot is put
    // at local zero under its target. The release handler comes last, because it must find the
    // slot already there.
    slot.GetTouchObject().SetTouchEnd();
    slot.GetTouchObject().Lifter()->ResetPosition();
    slot.GetTransform().SetParent(&slot.SlotContainer().Points()[0]->ObjectContainer());
    slot.GetTransform().SetLocalPosition(Vec3(0));
    slot.OnTouch_UpUniversal(&slot.GetTouchObject(), {});
    ASSERT_TRUE(Named("Rabbit").IsCollectComplete()) << "within the drop itself";
    Game().Wait(1);
    EXPECT_EQ(_completions, 1);
    // A left edge at the right edge of the view means that the whole panel is out, although it set
    // off from where it had drawn back to.
    EXPECT_NEAR(PanelLeft(), Game().View().Max().x, 1e-3f);
}

TEST_F(PanelTest, APlacementLeavesOtherFingersPiecesAloneAndTheyFindTheirNewPlace) {
    OpenWith({"Cow", "Hen", "Rabbit"});
    Carry(0, "Cow");
    Carry(1, "Hen", {0, 0.19f});
    // The rabbit is held far from its target, so its release later on sends it back to the panel.
    // The other two are within reach.
    Carry(2, "Rabbit", {-0.5f, 1});
    const Vec2 held = Place("Rabbit");

    // The cow arrives while the hen is still on her way.
    Game().Up(0);
    // With no wait, just the frame within Drop passes and the hen is still in flight, when she
    // must not be pressed.
    Drop(1, 0);
    EXPECT_FALSE(TouchController::instance->CanBePressed(SlotOf("Hen").GetTouchObject()));
    Game().Wait(1);
    EXPECT_TRUE(Named("Cow").IsCollectComplete());
    EXPECT_TRUE(Named("Hen").IsCollectComplete());
    EXPECT_THAT(Place("Rabbit"), IsNear(held));

    Drop(2);
    // The rabbit is now the last piece, so its place is the middle of the column at y 0 and not
    // the one it was taken from.
    EXPECT_NEAR(Named("Rabbit").GetObjectSize().GetObjectPosition(0, 0).y, 0, 1e-3f);
}

TEST_F(PanelTest, TheHintComesWhenTheChildIsIdleAndGoesWhenAPieceIsHeld) {
    Open();
    TutorialController& hint = *TutorialController::instance;
    EXPECT_FALSE(hint.IsShow());
    Do("tap:-0.2,0.3 wait:1");
    EXPECT_TRUE(hint.IsShow());

    ConfigGames::AddPuzzleCollectCount();
    // Held and dropped half a unit off, so the piece stays in the panel. The hint is still away
    // 4.8 seconds after the drop and is there 0.4 seconds later, so it returns after about five.
    Carry(0, Page()[0], {0, 0.5f});
    EXPECT_FALSE(hint.IsShow());
    Drop(0, 4.8f);
    EXPECT_FALSE(hint.IsShow());
    Game().Wait(0.4f);
    EXPECT_TRUE(hint.IsShow());

    // The timer may outlive the hint controller.
    Carry(0, Page()[0], {0, 0.5f});
    Drop(0);
    TutorialController::instance = nullptr;
    // Six seconds outlast the five or so that the hint takes, so its time comes while the instance
    // is null.
    Game().Wait(6);
    EXPECT_FALSE(hint.IsShow());
}

TEST_F(PanelTest, AChildWhoDoesJustWhatTheHintShowsPlacesEveryPiece) {
    Open();
    auto& hint = *TutorialController::instance->GetInfo<TutorialController_InfoDrag>("drag");
    for (int left = Panel().PiecesLeft(); left > 0; --left) {
        Game().WaitUntil([] { return TutorialController::instance->IsShow(); }, "the hint");
        // Both points are read before the finger goes down, since the hint disappears once a piece
        // is held.
        const Vec2 from = hint.PointsFrom().at(0)->Position();
        const Vec2 to = hint.PointsTo().at(0)->Position();
        // The hint must start within 0.05 of the middle of a piece on the page. From there the
        // finger follows the hint's points alone, so a wrong target would leave the piece
        // unplaced.
        EXPECT_THAT(Page(), Contains(testing::ResultOf(Middle, IsNear(from, 0.05f))));
        Game().Down(0, from);
        Game().Wait(0.5f);
        Game().Slide(0, to, 0.5f);
        Drop(0);
        ASSERT_EQ(Panel().PiecesLeft(), left - 1);
    }
}

TEST_F(PanelTest, CanBeSolvedOnEveryScreenAlsoAfterTheMonkey) {
    const PlayOptions screens[] = {{.size = {1024, 768}, .seed = 1},
                                   {.size = {1920, 1080}, .fps = 30, .seed = 2},
                                   {.size = {2520, 1080}, .inset = 100, .fps = 144, .seed = 3}};
    for (const PlayOptions& screen : screens) {
        // Each entry starts from a new launch. The monkey first leaves the panel in an unforeseen
        // state that solving must cope with, and in the last entry it also plays with the finished
        // scene.
        for (const char* steps : {"solve", "monkey:8 solve", "monkey:120 solve monkey:120"}) {
            SCOPED_TRACE(steps);
            Open(screen);
            EXPECT_EQ(Dump()["pieces_left"].Int(), 6);
            Do(steps);
            EXPECT_EQ(Dump()["pieces_left"].Int(), 0);
            EXPECT_EQ(ConfigGames::LevelCompleteCount(), 1);
            // The chick belongs in the bucket, and has its size from there.
            EXPECT_THAT(Place("Chick"), IsNear(Vec2(0.95f, -0.3f + 0.27f * 0.7f)));
            // The same 0.7 scales the chick's offset of 0.27 in the check above, which puts it at
            // -0.3 + 0.189 = -0.111.
            EXPECT_NEAR(Named("Chick").GetTransform().Scale().x, 0.7f, 1e-3f);

            // Gives what the monkey left under way time to end, such as a daisy regrowing or an
            // animal eating, before all must be at rest and touchable.
            Game().Wait(10);
            EXPECT_THAT(Place("Daisy"), IsNear(Vec2(0.65f, -0.95f)));
            for (const char* name : {"Cow", "Rabbit", "Hen", "Daisy", "Pig", "Tree"}) {
                EXPECT_TRUE(TouchController::instance->CanBePressed(Named(name).GetTouchObject())) << name;
            }
        }
    }
}

}  // namespace
}  // namespace hayloft
