#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <fstream>
#include <sstream>

#include "platform/reflect/Type.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Input.h"
#include "platform/system/Screen.h"
#include "support/Colors.h"
#include "support/Shell.h"
#include "support/VirtualDisplay.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

// The picture's empty background and the border around it, as every window of these tests has them.
constexpr Color kBackground{1, 0, 0};
constexpr Color kBorder{0, 0, 1};

void PushFinger(SDL_EventType type, SDL_FingerID finger, Vec2 shares) {
    SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = shares.x, .y = shares.y}};
    SDL_PushEvent(&event);
}

// A routine plays the user, from inside the frames of a real window.
class WindowTest : public WorldTest {
protected:
    ~WindowTest() override { Restart(); }

    void Play(std::optional<IntVec2> size, const std::function<Routine()>& user) {
        Window window(size);
        window.Attach();
        Build(R"({"components": {"Camera": {"background": "#FF0000", "border": "#0000FF"}}})");
        const auto playAndQuit = [&]() -> Routine {
            co_await user();
            Application::Quit();
        };
        Find<Transform>().StartRoutine("User", playAndQuit());
        window.Run(World::Current());
    }

    static Routine Until(std::function<bool()> holds) {
        constexpr double kPatience = 30;
        for (const double end = Time::RealNow() + kPatience; !holds() && Time::RealNow() < end;) co_await NextFrame();
        EXPECT_TRUE(holds());
    }

    // Another display than the usual one, which has to come before the window.
    void UseDisplay(IntVec2 size) { _display.emplace(size); }

    std::optional<VirtualDisplay> _display{std::in_place};
};

TEST_F(WindowTest, AResizedWindowKeepsItsPictureAndTheMouseFollowsIt) {
    Play(IntVec2(400, 200), []() -> Routine {
        // Twice the size, between bars that are 100 high.
        Xdotool("windowmove 0 0 windowsize --sync 800 600 windowfocus --sync mousemove 200 150 click 1");
        co_await Until([] { return Input::GetMouse().wentDown; });
        EXPECT_EQ(Screen::Size(), IntVec2(400, 200));
        EXPECT_THAT(Input::GetMouse().position, IsNear(Vec2(100, 175), 1));
        EXPECT_THAT(Input::Touches(), testing::IsEmpty());
        co_await Until([] { return Input::GetMouse().wentUp; });

        const Pixels shot = Canvas::Shot();
        EXPECT_THAT(shot.At({400, 98}), LooksLike(kBorder));
        EXPECT_THAT(shot.At({400, 102}), LooksLike(kBackground));

        Xdotool("getwindowfocus key --window 0 Escape");
        co_await Until(&Input::WasBackPressed);
    });
}

// A window of a shape that the picture does not take. Its points are window pixels from the top left, as the mouse has
// them: a click on a border, a press on the picture and a drag onto the border across, then where the game sees the
// press and the drag.
struct Bordered {
    IntVec2 window;
    IntVec2 picture;
    IntVec2 onBorder, onPicture, across;
    Vec2 pressed, held;
    // The axis that has the borders, and the picture's first and last pixel along it.
    int axis;
    int first, last;
};

void PrintTo(const Bordered& shape, std::ostream* out) {
    *out << shape.window.x << "x" << shape.window.y;
}

class BorderedWindowTest : public WindowTest, public testing::WithParamInterface<Bordered> {};

TEST_P(BorderedWindowTest, ShowsThePictureBetweenBordersThatTakeNoPress) {
    const Bordered& shape = GetParam();
    UseDisplay(shape.window);
    Play(shape.window, [&]() -> Routine {
        EXPECT_EQ(Screen::Size(), shape.picture);
        // The click on the border goes unseen, so the press that the game sees is the one on the picture.
        Xdotool(fmt::format("windowmove 0 0 windowfocus --sync mousemove {} {} click 1 mousemove {} {} mousedown 1",
                            shape.onBorder.x, shape.onBorder.y, shape.onPicture.x, shape.onPicture.y));
        co_await Until([] { return Input::GetMouse().wentDown; });
        EXPECT_THAT(Input::GetMouse().position, IsNear(shape.pressed));
        // Dragged onto the border across, it holds on at the picture's edge.
        Xdotool(fmt::format("mousemove {} {} mouseup 1", shape.across.x, shape.across.y));
        co_await Until([] { return Input::GetMouse().wentUp; });
        EXPECT_THAT(Input::GetMouse().position, IsNear(shape.held));

        // A finger that lands on a border is not the game's, even once it moves onto the picture; one that lands on
        // the picture holds on at its edge.
        const auto share = [&](IntVec2 pixel) { return Vec2(pixel) / Vec2(shape.window); };
        PushFinger(SDL_FINGERDOWN, 1, share(shape.onBorder));
        PushFinger(SDL_FINGERDOWN, 2, share(shape.onPicture));
        co_await NextFrame();
        PushFinger(SDL_FINGERMOTION, 1, share(shape.onPicture));
        PushFinger(SDL_FINGERMOTION, 2, share(shape.across));
        co_await NextFrame();
        EXPECT_EQ(Input::Touches().size(), 1);
        EXPECT_THAT(Input::Touches().front().position, IsNear(shape.held, 1));
        PushFinger(SDL_FINGERUP, 1, share(shape.onPicture));
        PushFinger(SDL_FINGERUP, 2, share(shape.across));

        const Pixels shot = Canvas::Shot();
        const auto at = [&](int along) {
            IntVec2 pixel = shape.window / 2;
            pixel[shape.axis] = along;
            return shot.At(pixel);
        };
        const int end = shape.window[shape.axis] - 1;
        for (const int along : {0, shape.first - 1, shape.last + 1, end}) EXPECT_THAT(at(along), LooksLike(kBorder));
        for (const int along : {shape.first, shape.last}) EXPECT_THAT(at(along), LooksLike(kBackground));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BorderedWindowTest,
    testing::Values(
        // An upright tablet shows 4:3 between a border above and one below.
        Bordered{
            {768, 1024}, {768, 576}, {300, 100}, {300, 500}, {300, 1000}, {300.5f, 299.5f}, {300.5f, 0}, 1, 224, 799},
        // A 32:9 monitor shows the widest picture between a border left and one right.
        Bordered{{2560, 720},
                 {1720, 720},
                 {200, 360},
                 {1000, 300},
                 {2500, 300},
                 {580.5f, 419.5f},
                 {1720, 419.5f},
                 0,
                 420,
                 2139}),
    [](const auto& shape) { return fmt::format("{}x{}", shape.param.window.x, shape.param.window.y); });

TEST_F(WindowTest, FingersGetSmallNumbersAndEndWithTheFocus) {
    Play(std::nullopt, []() -> Routine {
        EXPECT_EQ(Screen::Size(), IntVec2(800, 600));
        Xdotool("windowfocus --sync");
        co_await RealSeconds(0.3f);
        for (int finger = 0; finger < 12; ++finger) PushFinger(SDL_FINGERDOWN, 5000 + finger, {0.25f, 0.1f});
        co_await NextFrame();
        EXPECT_EQ(Input::Touches().size(), 10);
        EXPECT_EQ(Input::Touches().back().fingerId, 9);
        EXPECT_THAT(Input::Touches().back().position, IsNear(Vec2(200, 540)));

        PushFinger(SDL_FINGERUP, 5003, {0.5f, 0.5f});
        co_await NextFrame();
        EXPECT_EQ(Input::Touches()[3].phase, TouchPhase::Ended);

        Xdotool("windowunmap --sync sleep 0.1 windowmap --sync");
        co_await Until([] { return Input::Touches().empty(); });
    });
}

TEST_F(WindowTest, WithoutDisplayGraphicsOrContentTheGameSaysWhyInOneLine) {
    const std::string game = GameCommand();
    for (const auto& [command, reason] : {std::pair("env -u DISPLAY -u WAYLAND_DISPLAY " + game, "no display"),
                                          {"LIBGL_DRIVERS_PATH=/nowhere " + game, "OpenGL ES 3"},
                                          {game + " --screen nowhere", "nowhere.zip"}}) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.output, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

// Reaching the display, SDL may have a message bus started by a child process. A child forked while another thread
// holds a lock waits on it for ever (the address sanitizer's allocator is one), so no other thread may exist yet.
TEST_F(WindowTest, TheGameReachesItsDisplayBeforeItStartsAThread) {
    // The bus library runs the launcher of its own folder, where there is one, before it looks along the path.
    if (std::filesystem::exists("/usr/bin/dbus-launch")) GTEST_SKIP() << "the bus's own launcher cannot be replaced";
    const std::filesystem::path helpers = TestFolder() / "helpers";
    const std::filesystem::path threads = TestFolder() / "threads";
    std::filesystem::create_directory(helpers);
    std::ofstream(helpers / "dbus-launch")
        << fmt::format("#!/bin/sh\ngrep Threads /proc/$PPID/status >'{}'\nexit 1\n", threads.string());
    std::filesystem::permissions(helpers / "dbus-launch", std::filesystem::perms::owner_all);

    const Outcome outcome =
        Shell(fmt::format("env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR PATH='{}':\"$PATH\" {} --screen nowhere",
                          helpers.string(), GameCommand()));
    EXPECT_EQ(outcome.status, 1);
    std::ostringstream seen;
    seen << std::ifstream(threads).rdbuf();
    EXPECT_EQ(seen.str(), "Threads:\t1\n");
}

}  // namespace
}  // namespace hayloft
