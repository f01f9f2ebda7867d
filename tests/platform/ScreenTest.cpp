#include "platform/render/Camera.h"
#include "platform/system/Letterbox.h"
#include "platform/system/Screen.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

// A window at launch, with a notch 60 pixels wide on its left and one 40 high at its top.
struct Shape {
    IntVec2 window;
    IntVec2 picture;
    // Where the picture shows in the window, and the part of it that the notches leave.
    Rect area;
    Rect safeArea;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.window.x << "x" << shape.window.y;
}

class ScreenTest : public WorldTest, public testing::WithParamInterface<Shape> {};

TEST_P(ScreenTest, ThePictureIsTheWindowCutToItsNarrowestOrWidestShapeAndOnlyItTakesPresses) {
    const Shape& shape = GetParam();
    World::Provide(std::make_unique<Screen>(shape.window, Rect::Between(Vec2(60, 0), shape.window - IntVec2(0, 40))));
    EXPECT_EQ(Screen::Size(), shape.picture);
    EXPECT_THAT(Screen::SafeArea().Min(), IsNear(shape.safeArea.Min()));
    EXPECT_THAT(Screen::SafeArea().Max(), IsNear(shape.safeArea.Max()));
    // Every play happens within x ±4/3 of a view that is 2 high, and no view is wider than the widest backgrounds.
    Build(R"({"components": {"Camera": {}}})");
    const Vec2 view = Find<Camera>().ViewSize();
    EXPECT_FLOAT_EQ(view.y, 2);
    EXPECT_GE(view.x, 8.0f / 3 - 1e-5f);
    EXPECT_LE(view.x, 43.0f / 9 + 1e-3f);

    const Letterbox box(shape.window, shape.picture);
    const Rect area = box.Area();
    EXPECT_EQ(area, shape.area);
    EXPECT_THAT(box.Inside(area.Center()).value(), IsNear(Vec2(shape.picture) / 2.0f));
    EXPECT_THAT(box.Inside(area.Min()).value(), IsNear(Vec2(0)));

    // A press just beyond any edge of the picture is on a border, or off the window.
    const Vec2 above(area.Center().x, area.Max().y + 0.5f);
    const Vec2 below(area.Center().x, area.Min().y - 0.5f);
    const Vec2 left(area.Min().x - 0.5f, area.Center().y);
    const Vec2 right(area.Max().x + 0.5f, area.Center().y);
    for (const Vec2 beyond : {above, below, left, right}) EXPECT_EQ(box.Inside(beyond), std::nullopt);

    // A finger that drags out of the picture holds on at its edge.
    const Vec2 middle = Vec2(shape.picture) / 2.0f;
    EXPECT_THAT(box.Clamped(above), IsNear(Vec2(middle.x, shape.picture.y)));
    EXPECT_THAT(box.Clamped(left), IsNear(Vec2(0, middle.y)));
    EXPECT_THAT(box.Clamped(right), IsNear(Vec2(shape.picture.x, middle.y)));
    EXPECT_THAT(box.Clamped(below + Vec2(-5000, -5000)), IsNear(Vec2(0)));
    EXPECT_THAT(box.Clamped(area.Max() + Vec2(1, 1)), IsNear(Vec2(shape.picture)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTest,
                         testing::Values(
                             // An upright tablet, a tall phone and a 5:4 monitor: 4:3 between a border above and one
                             // below, which holds the top notch.
                             Shape{{768, 1024}, {768, 576}, {0, 224, 768, 576}, {60, 0, 708, 576}},
                             Shape{{540, 1080}, {540, 405}, {0, 337, 540, 405}, {60, 0, 480, 405}},
                             Shape{{1000, 800}, {1000, 750}, {0, 25, 1000, 750}, {60, 0, 940, 735}},
                             // From 4:3 to the widest of the 21:9 screens the picture is the window.
                             Shape{{1024, 768}, {1024, 768}, {0, 0, 1024, 768}, {60, 0, 964, 728}},
                             Shape{{1280, 720}, {1280, 720}, {0, 0, 1280, 720}, {60, 0, 1220, 680}},
                             Shape{{2560, 1080}, {2560, 1080}, {0, 0, 2560, 1080}, {60, 0, 2500, 1040}},
                             Shape{{3440, 1440}, {3440, 1440}, {0, 0, 3440, 1440}, {60, 0, 3380, 1400}},
                             // A 32:9 monitor, 8:1 and 51:1: that shape between a border left and one right, which
                             // holds the left notch.
                             Shape{{5120, 1440}, {3440, 1440}, {840, 0, 3440, 1440}, {0, 0, 3440, 1400}},
                             Shape{{4096, 512}, {1223, 512}, {1436, 0, 1223, 512}, {0, 0, 1223, 472}},
                             Shape{{4096, 80}, {191, 80}, {1952, 0, 191, 80}, {0, 0, 191, 40}}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.window.x, shape.param.window.y);
                         });

}  // namespace
}  // namespace hayloft
