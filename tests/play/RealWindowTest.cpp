#include <sys/stat.h>

#include <future>

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "camera/CameraFadeController.h"
#include "game/LevelManager.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/system/Application.h"
#include "platform/system/Letterbox.h"
#include "platform/system/Screen.h"
#include "platform/window/Window.h"
#include "play/Levels.h"
#include "play/PulseServer.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "support/Colors.h"
#include "support/PlayTest.h"
#include "support/Shell.h"
#include "support/VirtualDisplay.h"
#include "support/WorldTest.h"
#include "touch/TouchController.h"
#include "touch/TouchObject_Lifter.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

// Only a failing test waits this long.
constexpr std::chrono::minutes kPatience{3};
constexpr IntVec2 kSize = VirtualDisplay::kSize;

// The window is at the display's corner, and its picture at the middle of it, as large as at the start.
std::string MouseTo(Vec2 place) {
    const IntVec2 pixel = Vec2(Screen::WindowSize()) / 2.0f + Vec2(place.x, -place.y) * (Screen::Height() / 2.0f);
    return fmt::format("mousemove {} {}", pixel.x, pixel.y);
}

void PressEscape() {
    Xdotool("windowfocus --sync key --window 0 Escape");
}

// Most of it is the same: the animals move, and the panel's pieces are shuffled.
bool Resembles(const Pixels& shot, const Pixels& expected) {
    constexpr int kStep = 10;
    constexpr float kLeastShare = 0.75f;
    float alike = 0;
    float all = 0;
    for (int y = 0; y < kSize.y; y += kStep) {
        for (int x = 0; x < kSize.x; x += kStep, ++all) alike += AreAlike(shot.At({x, y}), expected.At({x, y}));
    }
    return alike / all >= kLeastShare;
}

// Whether the display comes to show that picture while the game runs.
bool ComesToShow(const VirtualDisplay& display, const std::future<Outcome>& game, const Pixels& expected) {
    constexpr std::chrono::milliseconds kGlance{50};
    for (const auto end = Clock::now() + kPatience; !Resembles(display.Shot(), expected);) {
        if (game.wait_for(kGlance) == std::future_status::ready || Clock::now() > end) return false;
    }
    return true;
}

// The shipped game in a window of a real X server, with that server's mouse and keyboard.
class RealWindowTest : public PlayTest {
protected:
    static Vec2 CowButton() { return First<ButtonGeneral>("Levels/Cow").GetTransform().Position(); }

    static bool IsRevealed(LEVEL_TYPE level) {
        return CurrentLevel() == level && CameraFadeController::instance->Alpha() == 0;
    }

    // Throws when it waits in vain, which ends the routine that waits.
    static Routine Until(std::function<bool()> holds, std::string what) {
        for (const auto end = Clock::now() + kPatience; !holds();) {
            if (Clock::now() > end) {
                Application::Quit();
                throw StepFailure("waited in vain for " + what);
            }
            co_await NextFrame();
        }
    }

    static Routine DragThePieceOnTop() {
        const Puzzle_Slot& slot = *First<PuzzlePanel>().Slots().front();
        const TouchObject& handle = slot.GetTouchObject();
        co_await Until([&] { return TouchController::instance->CanBePressed(handle); }, "the panel");

        const Vec2 pressed = handle.HitBounds()->Center();
        const Transform& grip = handle.Lifter()->GetTransform();
        Xdotool(MouseTo(pressed) + " mousedown 1");
        co_await Until([&] { return !handle.GetTouchesFingerID().empty(); }, "the press");
        co_await Until([&] { return glm::distance(Vec2(grip.Position()), pressed) < 0.02f; }, "the lift");

        // It is let go a little short of its place.
        const Puzzle_SlotContainer& carrier = slot.SlotContainer();
        const Vec2 target = carrier.Points().front()->ObjectContainer().Position();
        Xdotool(MouseTo(pressed + target - Vec2(carrier.RootTransform().Position()) + Vec2(0, 0.1f)));
        co_await Until([&] { return carrier.GetPoint() != nullptr; }, "the drag");

        const Puzzle_Object& piece = *slot.PuzzleObject();
        Xdotool("mouseup 1");
        co_await Until([&] { return piece.IsCollectComplete(); }, "the snap");
        EXPECT_EQ(piece.RootTransform().Parent(), &carrier.Points().front()->ObjectContainer());
    }

    static Routine PlayAndLeave() {
        co_await Until([] { return IsRevealed(LEVEL_TYPE::Menu); }, "the menu");
        ExpectTheBorderAround(Canvas::Shot());
        Xdotool("windowfocus --sync " + MouseTo(CowButton()) + " click 1");
        co_await Until([] { return IsRevealed(LEVEL_TYPE::Cow); }, "the Cow scene");
        co_await DragThePieceOnTop();
        PressEscape();
        co_await Until([] { return IsRevealed(LEVEL_TYPE::Menu); }, "the menu again");
        PressEscape();
        co_await Until([] { return false; }, "the game to quit");
    }

    // The picture is never narrower than 4:3 nor wider than the widest shape, and whatever of the window it leaves
    // shows the border and nothing else.
    static void ExpectTheBorderAround(const Pixels& shot) {
        const Rect picture = Letterbox(Screen::WindowSize(), Screen::Size()).Area();
        const Vec2 narrowest = Screen::kNarrowestShape;
        const Vec2 widest = Screen::kWidestShape;
        EXPECT_GE(picture.width / picture.height, narrowest.x / narrowest.y - 1e-3f);
        EXPECT_LE(picture.width / picture.height, widest.x / widest.y + 1e-3f);
        const Color border = Camera::Main()->Border();
        int others = 0;
        for (int y = 0; y < shot.Size().y; ++y) {
            for (int x = 0; x < shot.Size().x; x += kBorderStep) {
                const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(shot.Size().y - y) - 0.5f);
                if (!picture.Contains(point)) others += !AreAlike(shot.At({x, y}), border);
            }
        }
        EXPECT_EQ(others, 0);
    }

    // The game runs inside the test, which can then tell which piece the shuffle has put on top.
    static void PlayInWindow(IntVec2 size) {
        const VirtualDisplay display(size);
        Window window(size);
        World world;
        window.Attach();
        RegisterGameTypes();
        SceneObject& start = *LoadScreenTemplate(kStartScene);
        start.SetActive(true);
        start.GetTransform().StartRoutine("User", PlayAndLeave());
        window.Run(world);
        EXPECT_EQ(LevelManager::instance->LevelPrev(), LEVEL_TYPE::Cow);
        EXPECT_EQ(CurrentLevel(), LEVEL_TYPE::Menu);
    }

    static constexpr int kBorderStep = 16;
};

TEST_F(RealWindowTest, AClickOpensTheCowADraggedPieceSnapsInAndEscapeLeadsOut) {
    PlayInWindow(kSize);
}

// A tablet held upright shows the whole of every scene between two borders, and plays the same.
TEST_F(RealWindowTest, AnUprightWindowPlaysThePictureBetweenBorders) {
    PlayInWindow({768, 1024});
}

// So does a 32:9 monitor, with the widest picture between borders at its sides.
TEST_F(RealWindowTest, AVeryWideWindowPlaysThePictureBetweenBorders) {
    PlayInWindow({2560, 720});
}

// The program itself, of which the test knows only what the display shows.
TEST_F(RealWindowTest, TheProgramShowsTheMenuAndTheCowAndQuitsWithStatusZero) {
    Launch({.size = kSize});
    Do("wait:2");
    const Pixels menu = Canvas::Shot();
    const Vec2 button = CowButton();
    Launch({.level = "Cow", .size = kSize});
    Do("wait:1.5");
    const Pixels cow = Canvas::Shot();
    ASSERT_FALSE(Resembles(menu, cow));

    // After a failure the display goes first, which ends the game.
    std::future<Outcome> game;
    const VirtualDisplay display;
    game = std::async(std::launch::async,
                      [] { return Shell(fmt::format("{} --window {}x{}", GameCommand(), kSize.x, kSize.y)); });
    const auto comesToShow = [&](const Pixels& expected) { return ComesToShow(display, game, expected); };

    ASSERT_TRUE(comesToShow(menu));
    Xdotool("windowfocus --sync " + MouseTo(button) + " click 1");
    ASSERT_TRUE(comesToShow(cow));
    PressEscape();
    ASSERT_TRUE(comesToShow(menu));
    PressEscape();
    ASSERT_EQ(game.wait_for(kPatience), std::future_status::ready);
    const Outcome outcome = game.get();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
}

// A launcher may start the game with its standard streams closed. It plays, and quits at Escape, all the same.
TEST_F(RealWindowTest, TheProgramPlaysAndQuitsWithItsStandardStreamsClosed) {
    Launch({.size = kSize});
    Do("wait:2");
    const Pixels menu = Canvas::Shot();
    const VirtualDisplay display;
    for (const std::string closed : {"2>&-", "1>&- 2>&-", "0<&- 1>&- 2>&-"}) {
        SCOPED_TRACE(closed);
        std::future<Outcome> game = std::async(std::launch::async, [&] {
            return Shell(fmt::format("{} --window {}x{} {}", GameCommand(), kSize.x, kSize.y, closed));
        });
        ASSERT_TRUE(ComesToShow(display, game, menu));
        PressEscape();
        ASSERT_EQ(game.wait_for(kPatience), std::future_status::ready);
        EXPECT_EQ(game.get().status, 0);
    }
}

// A sound server that never answers, or SDL's file output on a pipe that nobody reads, would keep the sound waiting for
// ever. The game shows its menu all the same, and quits at Escape.
TEST_F(RealWindowTest, TheProgramPlaysAndQuitsWhileItsSoundWaitsForEver) {
    Launch({.size = kSize});
    Do("wait:2");
    const Pixels menu = Canvas::Shot();
    const SilentServer server(TestFolder());
    const std::filesystem::path unread = TestFolder() / "unread.raw";
    ASSERT_EQ(mkfifo(unread.c_str(), 0600), 0);
    const VirtualDisplay display;
    const struct {
        std::string sound;
        std::string output;
    } cases[] = {
        {fmt::format("PULSE_SERVER='{}' env -u SDL_AUDIODRIVER", server.Address()),
         "hayloft: warning: The sound server does not answer: playing silently\n"},
        {fmt::format("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}'", unread.string()), ""},
    };
    for (const auto& [sound, output] : cases) {
        SCOPED_TRACE(sound);
        std::future<Outcome> game = std::async(std::launch::async, [&] {
            return Shell(fmt::format("{} --window {}x{}", GameCommand(sound), kSize.x, kSize.y));
        });
        ASSERT_TRUE(ComesToShow(display, game, menu));
        // Long enough for the game to give up on the server.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        PressEscape();
        ASSERT_EQ(game.wait_for(kPatience), std::future_status::ready);
        const Outcome outcome = game.get();
        EXPECT_EQ(outcome.status, 0);
        if (!output.empty()) {
            EXPECT_EQ(outcome.output, output);
        }
    }
}

// A child cannot leave a covered screen, so a game that has no menu to go back to ends and says why.
TEST_F(RealWindowTest, TheProgramWithoutItsMenuEndsWithStatusOneAndItsLines) {
    const std::filesystem::path content = TestFolder() / "content";
    std::filesystem::copy(ProgramFolder() / "content/", content);
    std::filesystem::remove(content / "menu.zip");
    const VirtualDisplay display;
    const Outcome outcome =
        Shell(fmt::format("{} --window {}x{} --content '{}'", GameCommand(), kSize.x, kSize.y, content.string()));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, fmt::format("hayloft: error: cannot open {}: not found\n"
                                          "hayloft: error: no template for the level Menu\n",
                                          (content / "menu.zip").string()));
}

}  // namespace
}  // namespace hayloft
