/*
 * Loads sprites out of a packed bundle's atlas and checks their geometry, then damages an atlas
 * page to see how that is reported. The first test reads the bundle as it is. The second copies
 * the bundle's index into the test's own files and puts broken pages beside it, so that the common
 * resources load them.
 */
#include "platform/content/Resources.h"
#include "platform/render/Atlas.h"
#include "platform/render/Canvas.h"
#include "platform/render/Sprite.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using AtlasTest = WorldTest;

TEST_F(AtlasTest, SpritesKeepTheirPivotsBordersAndPieces) {
    const auto bundle = Resources::OpenBundle("file://" + (Resources::Folder() / "puppet.zip").string());
    const Asset<Sprite> arm = bundle->Load<Sprite>("puppet/doll#arm");
    // The pivot is the origin of the rectangle: the arm starts at its pivot and extends 0.5 to the
    // right, centred on it in height.
    EXPECT_THAT(arm->rect.Min(), IsNear(Vec2(0, -0.05f), 0.01f));
    EXPECT_THAT(arm->rect.Max(), IsNear(Vec2(0.5f, 0.05f), 0.01f));
    // The puppet's arm, the same in every skin, is stored once.
    EXPECT_EQ(arm->uv, bundle->Load<Sprite>("puppet/doll#arm.shown@blue")->uv);

    const Asset<Sprite> arch = bundle->Load<Sprite>("puppet/arch");
    EXPECT_THAT(Vec3(arch->border.left, arch->border.top, arch->border.bottom), IsNear(Vec3(0.2f, 0.1f, 0), 0.01f));
    const auto isDrawn = [&](Vec2 point) {
        return std::ranges::any_of(arch->pieces,
                                   [&](const Sprite::Piece& piece) { return piece.rect.Contains(point); });
    };
    // The arch is drawn in pieces that leave out its opening: the top and a leg are covered, the
    // gap between the legs isn't.
    EXPECT_TRUE(isDrawn({0, 1.9f}) && isDrawn({0.9f, 0.1f}));
    EXPECT_FALSE(isDrawn({0, 0.1f}));
    // The doll is made of parts, so its name without a part is no sprite.
    EXPECT_THROW(bundle->Load<Sprite>("puppet/doll"), DataError);
}

// Whether it is found at once or only while the page is unpacked, the line names the bundle that holds it.
TEST_F(AtlasTest, ADamagedPageIsOneErrorLineThatNamesItsBundle) {
    Canvas::Open();
    const auto bundle = Resources::OpenBundle("file://" + (Resources::Folder() / "puppet.zip").string());
    const std::string page = bundle->Require("atlas/0.zst");
    // Inverting a byte changes it whatever its value was, at the end of the page here and at its
    // start below.
    const std::string wrongChecksum = page.substr(0, page.size() - 1) + static_cast<char>(~page.back());
    const std::string wrongStart = static_cast<char>(~page.front()) + page.substr(1);
    AddFile("atlas/index", bundle->Require("atlas/index"));
    const std::string files = Resources::Common().SourceOf("atlas/index");
    EXPECT_THAT(files, testing::EndsWith("/files"));
    for (const std::string& damaged : {page.substr(0, page.size() / 2), wrongChecksum, wrongStart}) {
        AddFile("atlas/0.zst", damaged);
        std::vector<std::string> lines;
        try {
            Atlas::Load(Resources::Common(), "atlas");
        } catch (const DataError& error) {
            lines.emplace_back(error.what());
        }
        // A failure may be thrown or logged, so both are gathered into one list, which must hold
        // exactly one line.
        for (std::string& line : TakeErrors()) lines.push_back(std::move(line));
        EXPECT_THAT(lines, testing::ElementsAre(files + ": atlas/0.zst is damaged"));
    }
}

}  // namespace
}  // namespace hayloft
