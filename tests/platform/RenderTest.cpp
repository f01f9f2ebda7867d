/*
 * Draws small staged scenes and checks the colours at chosen world places, along with camera
 * conversions, batching, texture creation, text layout and labels. Most tests build objects in
 * front of a default camera, take a shot of the canvas and compare single pixels. Places are
 * picked so that a wrong order, mask or layer would show another colour there. Others read the
 * number of draw calls or batches, or the bounds, instead of pixels.
 */
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Labels.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "support/Colors.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

class RenderTest : public WorldTest {
protected:
    // The objects stand before a camera. "square" is a base that is 0.4 wide and high.
    void Stage(std::string_view objects) {
        UseBundle("showcase");
        // "$color" and "$mask" are filled from an object's "with" entries, and fall back to white
        // and no mask.
        AddFile("square.json", R"({"params": {"color": "#FFFFFF", "mask": "none"}, "components": {"SpriteRenderer":
            {"sprite": "showcase/shapes#square", "color": "$color", "maskInteraction": "$mask"}}})");
        // The objects follow a comma after the camera, so a stage needs at least one entry, even
        // an empty object.
        Build(fmt::format(R"({{"children": {{"Camera": {{"z": -100, "components": {{"Camera": {{}}}}}}, {}}}}})",
                          objects));
    }
};

TEST_F(RenderTest, CameraConvertsBetweenWorldViewportAndScreen) {
    Stage(R"("Other": {"components": {"Camera": {"order": 1}}})");
    Camera& camera = Find<Camera>("Camera");
    // A second camera with order 1 does not take the place of the main one.
    EXPECT_EQ(Camera::Main(), &camera);
    camera.GetTransform().SetPositionXY({1, 0});
    camera.SetOrthographicSize(2);
    // Size 2 is half the view's height, so 720 pixels cover 4 units, or 180 pixels a unit. The top
    // middle of the screen is then (1, 2), and a depth of 0 is the camera's own z.
    EXPECT_THAT(camera.ScreenToWorldPoint({640, 720, 0}), IsNear(Vec3(1, 2, -100)));
    // One unit right of the camera and one below: 640 + 180 and 360 - 180. The third value is the
    // distance from the camera at z = -100.
    EXPECT_THAT(camera.WorldToScreenPoint({2, -1, 0}), IsNear(Vec3(820, 180, 100)));
    EXPECT_THAT(camera.WorldToViewportPoint({1, 1, 0}), IsNear(Vec3(0.5f, 0.75f, 100)));
}

TEST_F(RenderTest, DrawsByCameraThenDepthThenTreeOrder) {
    Stage(R"("Ui": {"components": {"Camera": {"layers": ["UI"], "order": 1}}},
        "Near": {"base": "square", "with": {"color": "#FF0000"}, "z": -100},
        "Far": {"base": "square", "with": {"color": "#00FF00"}, "z": 5, "scale": [9, 1]},
        "Later": {"base": "square", "with": {"color": "#0000FF"}, "z": 5, "position": [0.5, 0]},
        "Button": {"base": "square", "with": {"color": "#FF0000"}, "z": 50, "position": [1, 0], "layer": "UI"},
        "Veil": {"base": "square", "with": {"color": "#0000FF80"}, "position": [-0.5, 0]},
        "Inactive": {"base": "square", "position": [-1, 0], "active": false},
        "Disabled": {"base": "square", "position": [-1, 0], "components": {"SpriteRenderer": {"enabled": false}}})");
    const Pixels shot = Canvas::Shot();
    // Near covers Far here, and it must show although it stands at the camera's own depth.
    EXPECT_THAT(ColorAt(shot, {0, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt(shot, {0.5f, 0}), LooksLike(kBlue));
    // Button is farther away than Far, yet it is on top because the UI camera has the higher order
    // and draws later.
    EXPECT_THAT(ColorAt(shot, {1, 0}), LooksLike(kRed));
    // An alpha of 0x80 is about half, so blue over Far's green leaves half of each.
    EXPECT_THAT(ColorAt(shot, {-0.5f, 0}), LooksLike(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(ColorAt(shot, {-1, 0}), LooksLike(kGreen));
}

TEST_F(RenderTest, MasksCutWhatAsksForIt) {
    Stage(R"("Inside": {"base": "square", "with": {"color": "#FF0000", "mask": "inside"}},
        "Outside": {"base": "square", "with": {"color": "#00FF00", "mask": "outside"}, "scale": [1, 0.3], "position": [0.2, 0]},
        "Mask": {"z": -1, "components": {"SpriteMask": {"sprite": "showcase/shapes#disc"}}})");
    Pixels shot = Canvas::Shot();
    EXPECT_THAT(ColorAt(shot, {0.1f, 0}), LooksLike(kRed));
    // Inside the square, whose half side is 0.2, but about 0.25 from the centre and so beyond the
    // disc.
    EXPECT_THAT(ColorAt(shot, {0.18f, 0.18f}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(shot, {0.3f, 0}), LooksLike(kGreen));

    Find<SpriteMask>("Mask").SetEnabled(false);
    shot = Canvas::Shot();
    // With no mask left, what shows only inside one is gone, and what shows outside is drawn
    // whole, even where the disc cut it before.
    EXPECT_THAT(ColorAt(shot, {-0.1f, 0}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(shot, {0.1f, 0}), LooksLike(kGreen));
}

TEST_F(RenderTest, AResizedSpriteKeepsItsBordersAndVanishesAtZero) {
    Stage(R"("Board": {"components": {"SpriteRenderer": {"sprite": "showcase/shapes#board", "size": [3, 1]}}})");
    SpriteRenderer& board = Find<SpriteRenderer>("Board");
    EXPECT_THAT(board.Bounds().Size(), IsNear(Vec2(3, 1)));
    // Only 0.1 from the right and top edges, where a border stretched along with the board would
    // shift the colours.
    EXPECT_THAT(ColorAt(Canvas::Shot(), {1.4f, 0.4f}), LooksLike(Color{1, 0.98f, 0.94f}));
    board.SetSize({0, 1});
    EXPECT_EQ(Canvas::Draw().drawCalls, 0);
}

TEST_F(RenderTest, BatchesPassOnlyWhatTheyDoNotOverlap) {
    const Texture texture({1, 1}, [] { return Pixels({1, 1}); });
    const Sprite plain{.rect = {0, 0, 0.1f, 0.1f}};
    // The shared pointer has no owner and merely points at the local texture, which must therefore
    // outlive the sprite.
    const Sprite textured{.texture = {std::shared_ptr<void>(), &texture}, .rect = plain.rect};
    for (const auto& [x, batches] : {std::pair(0.5f, 2u), {0.25f, 3u}, {7.0f, 2u}}) {
        DrawList list({}, 720);
        list.Add(plain, {}, {});
        list.Add(textured, {.origin = {0.2f, 0}}, {});
        // The textured sprite covers x from 0.2 to 0.3. A plain one at 0.5 can move ahead of it
        // into the first batch, making 2; one at 0.25 overlaps it, must stay on top, and needs a
        // third.
        list.Add(plain, {.origin = {x, 0}}, {});
        EXPECT_EQ(list.Batches().size(), batches) << x;
    }
}

TEST_F(RenderTest, PixelsAreMadeAtLoadInAWorldThatDrawsAndNeverInAnother) {
    int made = 0;
    const auto source = [&made] { return ++made, Pixels({8, 8}); };
    // Made before the canvas is open, so its source is not called. The one below runs its source
    // while being constructed, and asking for its handle does not run it again.
    const Texture unseen({8, 8}, source);
    EXPECT_EQ(made, 0);
    Graphics& graphics = Canvas::Open();
    const Texture seen({8, 8}, source);
    EXPECT_EQ(made, 1);
    seen.HandleOn(graphics);
    EXPECT_EQ(made, 1);
}

TEST_F(RenderTest, TextWrapsAndShrinksIntoItsBox) {
    Stage(R"("Text": {"components": {"TextMesh": {"box": [1, 0.4], "size": 0.15}}})");
    TextMesh& text = Find<TextMesh>("Text");
    // A sentence to wrap, one long word without spaces, more lines than fit at full size, and
    // bytes that are not valid UTF-8.
    for (const char* words : {"Please ask a grown-up to help you with this little sum", "Достопримечательностями",
                              "a\nb\nc\nd\ne", "broken \xD0 \xFF\x80 bytes \xF0\x9F"}) {
        text.SetText(words);
        const Rect bounds = text.Bounds();
        EXPECT_THAT(bounds.Center(), IsNear(Vec2(0))) << words;
        // The fuller of the two directions counts. Above 1 the text would spill out of its box; at
        // 0.75 or less it would be shrunk more than it needs.
        const float fill = std::max(bounds.width / 1, bounds.height / 0.4f);
        EXPECT_THAT(fill, testing::AllOf(testing::Gt(0.75f), testing::Le(1.0f))) << words;
    }
}

TEST_F(RenderTest, ALabelShowsAtTheTopLeftForOneFrame) {
    Stage(R"("Nothing": {})");
    const auto isInked = [] {
        const Pixels shot = Canvas::Shot();
        // One row of pixels across the letter is enough, as its strokes cross that row.
        for (int x = 0; x < 40; ++x) {
            if (shot.At({x, 25}).r > 0.9f) return true;
        }
        return false;
    };
    Labels::Show({{0, 0, 1280, 14}, "Ж", 40, kRed});
    EXPECT_TRUE(isInked());
    // A frame ends the label; to stay visible it has to be shown again.
    Frames();
    EXPECT_FALSE(isInked());
}

}  // namespace
}  // namespace hayloft
