/*
 * Loads the whole showcase scene and checks it by what can be seen and heard. Fixed rectangles in
 * world units mark where its parts stand, and the helpers sample two shots pixel by pixel to find
 * how much of an area has a colour or has changed. Time has to pass between the shots, either by
 * listening or by running the world. The limits are shares of an area, not exact pictures, so they
 * leave room for small changes in the art.
 */
#include "platform/render/Blur.h"
#include "platform/render/Canvas.h"
#include "support/Colors.h"
#include "support/ListeningTest.h"

namespace hayloft {
namespace {

// Places in the showcase.
constexpr Rect kCowsHead{-0.45f, -0.25f, 0.6f, 0.5f};
constexpr Rect kApple{0.45f, 0.25f, 0.3f, 0.2f};
constexpr Rect kSparkles{-0.45f, 0.5f, 0.9f, 0.45f};
constexpr Rect kSign{-1.6f, 0.3f, 1.0f, 0.5f};

// The share of the pixels in a part of the world for which `holds(place)`.
template <class Predicate>
float ShareOf(const Rect& area, Predicate holds) {
    // The view is 2 units high on 720 pixels, so one step of the loops is one pixel.
    constexpr float kPixel = 2.0f / 720;
    float all = 0;
    float found = 0;
    for (float y = area.y; y < area.Max().y; y += kPixel) {
        // Each sample adds one to the total in the loop header, and a true result adds one to the
        // found. An empty area would divide zero by zero.
        for (float x = area.x; x < area.Max().x; x += kPixel, ++all) found += holds(Vec2(x, y));
    }
    return found / all;
}

float ShareOf(const Rect& area, const Pixels& shot, Color color) {
    return ShareOf(area, [&](Vec2 place) { return AreAlike(ColorAt(shot, place), color); });
}

// Both shots are read at the same place, so anything that moved or changed its colour beyond what
// AreAlike allows counts.
float Change(const Rect& area, const Pixels& before, const Pixels& after) {
    return ShareOf(area, [&](Vec2 place) { return !AreAlike(ColorAt(before, place), ColorAt(after, place)); });
}

class ShowcaseTest : public ListeningTest {
protected:
    ShowcaseTest() {
        UseBundle("showcase");
        Build(R"({"base": "showcase/showcase"})");
    }
};

TEST_F(ShowcaseTest, EverythingShowsMovesAndSounds) {
    constexpr Color kMuzzle{1, 0.74f, 0.73f}, kHoney{1, 0.84f, 0.33f}, kInk{0.31f, 0.18f, 0.15f};
    constexpr Color kWater{0.34f, 0.64f, 0.88f};
    const Pixels start = Canvas::Shot();
    // Listening also moves the world on by 0.4 s, which is what lets the two shots differ.
    EXPECT_GT(Peak(Hear(0.4f)), 0.05f);
    const Pixels later = Canvas::Shot();

    EXPECT_GT(ShareOf(kCowsHead, later, kMuzzle), 0.1f);
    EXPECT_GT(Change(kCowsHead, start, later), 0.02f);
    EXPECT_GT(Change(kApple, start, later), 0.05f);
    EXPECT_GT(Change(kSparkles, start, later), 0.03f);
    EXPECT_GT(ShareOf(kSign, later, kHoney), 0.02f);
    EXPECT_GT(ShareOf(kSign, later, kInk), 0.005f);
    // The square of water shows in the porthole, and not at its own corner.
    EXPECT_THAT(ColorAt(later, {-1.3f, -0.18f}), LooksLike(kWater));
    // A place within the square of water but outside the round porthole: seeing water here would
    // mean that the mask does not cut.
    EXPECT_THAT(ColorAt(later, {-1.57f, -0.18f}), testing::Not(LooksLike(kWater)));
    // Keeps the scene cheap to draw; sprites that stop sharing batches would push the count up.
    EXPECT_LE(Canvas::Draw().drawCalls, 10);
}

TEST_F(ShowcaseTest, TheBlurSoftensTheSceneAndLeavesTheInterfaceSharp) {
    const auto edges = [](const Pixels& shot) {
        return ShareOf(kCowsHead, [&](Vec2 place) {
            // An edge is a jump in green of more than 0.15 between places 0.003 apart, about one
            // pixel (2 / 720 is 0.0028).
            return std::abs(ColorAt(shot, place).g - ColorAt(shot, place + Vec2(0.003f, 0)).g) > 0.15f;
        });
    };
    const Pixels sharp = Canvas::Shot();
    Find<Blur>("Camera").SetEnabled(true);
    Run(0.5f);
    const Pixels soft = Canvas::Shot();
    EXPECT_GT(edges(sharp), 0.02f);
    EXPECT_EQ(edges(soft), 0);
    // The sign must not differ at all, so it is neither blurred nor moving during the half second
    // between the shots.
    EXPECT_EQ(Change(kSign, sharp, soft), 0);
    // Close to the lower left corner of the view, where a blur that mixed in darkness from beyond
    // the picture would change the colour.
    EXPECT_THAT(ColorAt(soft, {-1.7f, -0.9f}), LooksLike(ColorAt(sharp, {-1.7f, -0.9f})));

    Find<Blur>("Camera").SetEnabled(false);
    Run(0.5f);
    // Switching the blur off has to bring the edges back.
    EXPECT_GT(edges(Canvas::Shot()), 0.02f);
}

}  // namespace
}  // namespace hayloft
