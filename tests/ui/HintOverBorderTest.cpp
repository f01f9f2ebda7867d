#include "camera/CameraController.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Letterbox.h"
#include "platform/system/Screen.h"
#include "support/Colors.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

// The levels whose first hint starts at a slot so near the picture's edge that the hand reaches past it.
constexpr LEVEL_TYPE kLevels[] = {LEVEL_TYPE::Cow, LEVEL_TYPE::Horse, LEVEL_TYPE::Sheep, LEVEL_TYPE::Veggies,
                                  LEVEL_TYPE::Pig};
// 32:9 monitors, where a border lies beside the panel.
constexpr IntVec2 kBordered[] = {{3840, 1080}, {5120, 1440}};

class HintOverBorderTest : public PuzzleSceneTest, public testing::WithParamInterface<LEVEL_TYPE> {
protected:
    // Once the hand has come down on its first slot.
    void WaitForTheHand() {
        const SceneObject& shown = Find("Hint/Finger/Shown");
        for (int step = 0; step < 100 && !shown.IsActive(); ++step) Wait(0.1f);
        ASSERT_TRUE(shown.IsActive()) << "no hint is shown";
        Wait(0.9f);
    }

    // The hand's box in the window's pixels, from the bottom-left corner.
    static Rect HandInWindow() {
        const Camera& camera = *CameraController::instance->UI();
        const Rect hand = Find<SpriteRenderer>("Hint/Finger/Shown/Hand").Bounds();
        const Rect picture = Letterbox(Screen::WindowSize(), Screen::Size()).Area();
        const auto toWindow = [&](Vec2 world) {
            return picture.Min() +
                   Vec2(camera.WorldToScreenPoint(Vec3(world, 0))) * picture.Size() / Vec2(Screen::Size());
        };
        return Rect::Between(toWindow(hand.Min()), toWindow(hand.Max()));
    }
};

// The hand reaches over the border beside the picture, and is drawn whole there, not cut at the picture's edge.
TEST_P(HintOverBorderTest, TheHandIsDrawnWholeOverTheBorder) {
    for (const IntVec2 size : kBordered) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(GetParam(), size);
        WaitForTheHand();
        const Pixels shot = Canvas::Shot();
        const Rect picture = Letterbox(Screen::WindowSize(), Screen::Size()).Area();
        const Rect hand = HandInWindow();
        const Color border = Camera::Main()->Border();
        int overBorder = 0;
        int drawn = 0;
        for (int x = static_cast<int>(hand.x); x < static_cast<int>(hand.Max().x); ++x) {
            for (int y = static_cast<int>(hand.y); y < static_cast<int>(hand.Max().y); ++y) {
                const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (picture.Contains(point) || x < 0 || x >= shot.Size().x || y < 0 || y >= shot.Size().y) continue;
                ++overBorder;
                drawn += !AreAlike(shot.At({x, shot.Size().y - 1 - y}), border);
            }
        }
        ASSERT_GT(overBorder, 0) << "the hand stays within the picture, so this shows nothing";
        // The box has clear corners, but most of what lies over the border is the hand's cuff.
        EXPECT_GT(drawn, overBorder / 4) << drawn << " of " << overBorder << " pixels over the border are drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HintOverBorderTest, testing::ValuesIn(kLevels),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace hayloft
