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
        EXPECT_THAT(shot.At({400, 98}), LooksLike(Color{0, 0, 1}));
        EXPECT_THAT(shot.At({400, 102}), LooksLike(Color{1, 0, 0}));

        Xdotool("getwindowfocus key --window 0 Escape");
        co_await Until(&Input::WasBackPressed);
    });
}

TEST_F(WindowTest, AnUprightWindowShowsThePictureAt4To3BetweenBordersThatTakeNoPress) {
    constexpr IntVec2 kUpright{768, 1024};
    UseDisplay(kUpright);
    Play(kUpright, []() -> Routine {
        EXPECT_EQ(Screen::Size(), IntVec2(768, 576));
        // The click on the top border goes unseen, so the press that the game sees is the one in the middle.
        Xdotool("windowmove 0 0 windowfocus --sync mousemove 300 100 click 1 mousemove 300 500 mousedown 1");
        co_await Until([] { return Input::GetMouse().wentDown; });
        EXPECT_THAT(Input::GetMouse().position, IsNear(Vec2(300.5f, 299.5f)));
        // Dragged onto the bottom border, it holds on at the picture's edge.
        Xdotool("mousemove 300 1000 mouseup 1");
        co_await Until([] { return Input::GetMouse().wentUp; });
        EXPECT_THAT(Input::GetMouse().position, IsNear(Vec2(300.5f, 0)));

        // A finger that lands on a border is not the game's, even once it moves onto the picture.
        PushFinger(SDL_FINGERDOWN, 1, {0.5f, 0.05f});
        PushFinger(SDL_FINGERDOWN, 2, {0.25f, 0.5f});
        co_await NextFrame();
        PushFinger(SDL_FINGERMOTION, 1, {0.5f, 0.5f});
        PushFinger(SDL_FINGERMOTION, 2, {0.25f, 0.99f});
        co_await NextFrame();
        EXPECT_EQ(Input::Touches().size(), 1);
        EXPECT_THAT(Input::Touches().front().position, IsNear(Vec2(192, 0)));
        PushFinger(SDL_FINGERUP, 1, {0.5f, 0.5f});
        PushFinger(SDL_FINGERUP, 2, {0.25f, 0.99f});

        const Pixels shot = Canvas::Shot();
        for (const int y : {0, 223, 800, 1023}) EXPECT_THAT(shot.At({384, y}), LooksLike(Color{0, 0, 1}));
        for (const int y : {224, 799}) EXPECT_THAT(shot.At({384, y}), LooksLike(Color{1, 0, 0}));
    });
}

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
