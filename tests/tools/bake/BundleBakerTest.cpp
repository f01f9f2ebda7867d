/*
 * Bakes a tiny content folder and checks what lands in the bundles, when they are baked again and
 * how drawings are cut into sprites. The fixture writes two screens, of which only barn uses the
 * cow, so a change to the cow tells the two apart. The last two tests need no files: they count
 * pixels to check the packing of rectangles and the covering of a picture.
 */
#include "bake/bundle/BundleBaker.h"

#include <random>
#include <sstream>

#include "BakeFixture.h"
#include "bake/bundle/BundlePlan.h"
#include "bake/bundle/Cover.h"
#include "bake/bundle/Packer.h"
#include "bake/bundle/SpriteCutter.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class BundleBakerTest : public BakeFixture {
protected:
    // The drawing has 500 units to a world unit and y runs down. The cow's box spans 250 to 500
    // across and -250 to 0 down, with the body's pivot at its lower left corner. The hidden calf
    // is the same box moved 500 to the left.
    BundleBakerTest() {
        DrawCow("#F00");
        Write("shared/piece.json", R"({"needs": ["drawing"], "children": {
            "Art": {"skeleton": "$drawing"}, "Slot": {"sprite": "${drawing}~flat"}}})");
        Write("shared/unused.json", "{}");
        Write("barn/barn.json", R"({"base": ["shared/piece"], "with": {"drawing": "shared/cow"}, "skin": "brown"})");
        Write("pond/pond.json", "{}");
        Write("font.ttf", "letters");
    }

    void DrawCow(const std::string& colour) {
        Draw("shared/cow", "<style>rect{fill:" + colour + R"(} .as-brown rect{fill:#00F}</style>
                 <g id="body" data-pivot="250 0"><rect id="box" x="250" y="-250" width="250" height="250"/></g>
                 <g id="calf" data-hidden="true"><use href="#box" x="-500"/></g>)",
             R"(data-skins="red brown green")");
    }

    // Gives the baker's report.
    std::string Bake() {
        std::ostringstream report;
        BakeBundles({_content}, _content / "font.ttf", _folder / "out", _cache, report);
        return report.str();
    }

    const Cache _cache{_folder / "cache", "1"};
};

TEST_F(BundleBakerTest, AScreenBringsJustWhatItsTemplatesName) {
    BundlePlan plan{Sources({_content})};
    plan.AddFolder(_content / "barn", "barn/");
    // The piece comes in through the barn's base, and "$drawing" has by then become "shared/cow".
    // Nothing names unused.json, so it stays out.
    EXPECT_THAT(plan.Files(), ElementsAre(Key("barn/barn.json"), Key("shared/piece.json")));
    EXPECT_THAT(plan.Sprites(), ElementsAre(Key("shared/cow~flat")));
    EXPECT_THAT(plan.Skeletons(), ElementsAre(Key("shared/cow")));
    // The silhouette, and two parts in two of the three skins.
    EXPECT_THAT(Bake(), HasSubstr("barn: 5 pictures"));
}

TEST_F(BundleBakerTest, BakesAgainOnlyWhatChanged) {
    Bake();
    const std::string first = ReadFile(_folder / "out/barn.zip");
    EXPECT_EQ(Bake(), "");

    DrawCow("#FF0");
    // The pattern must match the whole report, so a second line, for pond, would fail it.
    EXPECT_THAT(Bake(), testing::MatchesRegex("Baked barn[^\n]*\n"));
    EXPECT_NE(ReadFile(_folder / "out/barn.zip"), first);

    // With the first colour back, the archive must equal the first byte for byte, and the bundle
    // of a folder that is gone must go too.
    DrawCow("#F00");
    std::filesystem::remove_all(_content / "pond");
    Bake();
    EXPECT_EQ(ReadFile(_folder / "out/barn.zip"), first);
    EXPECT_FALSE(exists(_folder / "out/pond.zip"));
}

TEST_F(BundleBakerTest, AnUnknownPartFailsWithItsPlaceEveryTime) {
    Write("pond/pond.json", R"({"children": {"Cow": {"sprite": "shared/cow#horn"}}})");
    // The second run meets whatever the first left in the cache, and must still fail.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT([&] { Bake(); },
                    FailsWith("pond.json: /children/Cow/sprite: \"shared/cow#horn\": there is no part"));
    }
}

TEST_F(BundleBakerTest, SpritesAreCutAroundTheirOrigins) {
    const SpriteCutter cutter(_content / "shared/cow.svg", _content / "shared", 1, _cache);
    // The left edge is measured from the sprite's origin in world units: the whole cow begins at
    // 250 / 500 = 0.5, the body at its own pivot and so at 0, and the calf at -250 / 500 = -0.5.
    // Colours are written as opacity, red, green, blue, and "~flat" turns all that shows white.
    const struct {
        const char* name;
        float left;
        uint32_t colour;
    } cases[] = {{"cow", 0.5f, 0xFFFF0000},
                 {"cow#body@brown", 0, 0xFF0000FF},
                 {"cow#calf.shown", -0.5f, 0xFFFF0000},
                 {"cow@brown~flat", 0.5f, 0xFFFFFFFF}};
    for (const auto& [name, left, colour] : cases) {
        SCOPED_TRACE(name);
        const CutSprite sprite = cutter.Cut(SpriteName::Parse(name));
        EXPECT_NEAR(sprite.topLeft.x, left, 0.01);
        EXPECT_NEAR(sprite.topLeft.y, 0.5, 0.01);
        EXPECT_NEAR(sprite.image.size.x / sprite.pixelsPerUnit, 0.5, 0.01);
        EXPECT_EQ(sprite.image.At(100, 100), colour);
    }
}

TEST(PackerTest, RectanglesStayApartAndOnTheirPages) {
    std::mt19937 random(1);
    std::vector<glm::ivec2> sizes(150);
    // Sides average about 100, so 150 rectangles need some 1.5 million pixels: more than one page
    // of 1024 by 1024 holds, and less than two.
    for (glm::ivec2& size : sizes) size = {1 + random() % 200, 1 + random() % 200};
    const Packing packing = Pack(sizes, 1024);
    ASSERT_EQ(packing.pages.size(), 2u);

    std::vector<Image> pages;
    for (const glm::ivec2 size : packing.pages) pages.push_back(Image::Blank({0, 0}, size));
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [page, corner] = packing.places[i];
        const glm::ivec2 end = corner + sizes[i];
        ASSERT_TRUE(end.x <= pages[page].size.x && end.y <= pages[page].size.y);
        for (int y = corner.y; y < end.y; ++y) {
            // The check sees the value before the increment, so a pixel that an earlier rectangle
            // took reads 1 and fails.
            for (int x = corner.x; x < end.x; ++x) ASSERT_EQ(pages[page].At(x, y)++, 0u);
        }
    }
}

TEST(CoverTest, HoldsEachPixelThatShowsExactlyOnce) {
    Image hill = Image::Blank({0, 0}, {900, 500});
    // Row y shows its first y pixels, which makes a triangle.
    for (int y = 0; y < hill.size.y; ++y) std::fill_n(&hill.At(0, y), y, 1);
    for (const auto& [left, top, width, height] : Cover(hill)) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) hill.At(x, y) += 2;
        }
    }
    // Each rectangle adds 2. A pixel that shows ends at 3 when covered once, at 1 when missed and
    // at 5 when covered twice; an empty one may be covered once, for 2.
    EXPECT_TRUE(std::ranges::none_of(hill.pixels, [](uint32_t pixel) { return pixel == 1 || pixel > 3; }));
    // One box around the triangle would take 499 * 499 pixels and leave 200,999 empty, under the
    // 225,000 asked for, so the cover has to follow the slope.
    EXPECT_GT(std::ranges::count(hill.pixels, 0u), 900 * 500 / 2);
}

}  // namespace
}  // namespace hayloft
