/*
 * Checks the stage's camera measurements and the cover that fades over the view. The camera test
 * builds its own screen before the stage, since the measuring happens when the stage is set; the
 * fade test uses the stage as it comes and follows alpha and callbacks over time.
 */
#include "platform/scene/Time.h"
#include "platform/system/Screen.h"
#include "support/StageTest.h"

namespace hayloft {
namespace {

using CameraControllerTest = StageTest;

TEST_F(CameraControllerTest, TheViewIsMeasuredOnceForTheRun) {
    Restart();
    World::Provide(std::make_unique<Screen>(IntVec2(2000, 1000), Rect{100, 0, 1900, 1000}));
    EXPECT_EQ(CameraController::CameraSize(), Vec2(0));
    SetStage();
    CameraController& cameras = *CameraController::instance;
    EXPECT_EQ(CameraController::CameraSize(), Vec2(4, 2));
    // The view is 4 units wide for 2000 pixels, so a left inset of 100 pixels is 100 / 500 = 0.2
    // units.
    EXPECT_THAT(CameraController::SafeAres().Min(), IsNear(Vec2(0.2f, 0)));
    EXPECT_THAT(CameraController::SafeAres().Max(), IsNear(Vec2(4, 2)));
    EXPECT_EQ(CameraController::ScreenOrientation(), CameraController::Orientation::LandscapeLeft);

    cameras.Main()->SetOrthographicSize(3);
    cameras.MainTransform()->SetPositionXY({1, 1});
    // The measured half sizes 2 and 1 are used, not the changed orthographic size: 1 + 2 = 3 and 1
    // - 1 = 0.
    EXPECT_EQ(cameras.GetMainPosition(1, -1), Vec3(3, 0, -100));
    cameras.ResetMain();
    EXPECT_EQ(cameras.Main()->View(), (Rect{-2, -1, 4, 2}));
}

TEST_F(CameraControllerTest, AnInterruptedFadeNeverCompletesAndTheNextTakesItsFullTime) {
    CameraFadeController& fade = *CameraFadeController::instance;
    const auto& cover = Find<SpriteRenderer>("Cover");
    std::string heard;
    EXPECT_EQ(fade.Alpha(), 1);
    fade.FadeOut([&] { heard += "revealed "; });
    Run(0.4f);
    EXPECT_NEAR(fade.Alpha(), 0.5f, 0.03f);

    // The fade-in starts from half alpha yet takes the full 0.8 seconds: it is unfinished after
    // 0.7 and done after 0.9.
    fade.FadeIn([&] { heard += "start "; }, [&] { heard += "covered"; });
    Run(0.7f);
    EXPECT_EQ(heard, "start ");
    Run(0.2f);
    EXPECT_EQ(heard, "start covered");
    EXPECT_EQ(fade.Alpha(), 1);

    // Fades have to go on while the game's time stands still.
    Time::SetScale(0);
    fade.FadeOut();
    Run(0.9f);
    EXPECT_FALSE(cover.IsEnabled());
    fade.FadeIn();
    EXPECT_TRUE(cover.IsEnabled());
}

}  // namespace
}  // namespace hayloft
