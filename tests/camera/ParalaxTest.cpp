/*
 * Builds scrolling layers from one shared template and checks that their tiles cover the view,
 * keep their spacing and are reused. The controller gives the speed, each layer moves its chain of
 * items and takes new ones from its pool at the side where they enter. Tests look at the chain
 * from outside, through the tiles' rectangles, or take a single item and ask for its state.
 */
#include "camera/paralax/ParalaxController.h"
#include "camera/paralax/ParalaxLayer.h"
#include "motion/ObjectSize.h"
#include "support/StageTest.h"

namespace hayloft {
namespace {

using testing::SizeIs;

class ParalaxTest : public StageTest {
protected:
    static constexpr float kHalfView = 16.0f / 9;

    // The names with a dollar sign are parameters that each use of the template fills in: the
    // tile's width, the layer's settings and the item's settings. The tile itself is inactive
    // because it serves as the pool's template and must not appear as an item.
    ParalaxTest() {
        AddFile("layer.json", R"({"params": {"width": 1, "layer": {}, "item": {}},
            "components": {"ObjectPool": {"_prefabs": ["./Tile"]}, "ObjectPool_DefGet": {}, "ParalaxLayer": "$layer"},
            "children": {"Tile": {"active": false, "components": {
                "BoxCollider2D": {"size": ["$width", 1]}, "ObjectSize": {"objectType": "collider2D"}, "ParalaxItem": "$item"}}}})");
    }

    // The arguments are a JSON object that is pasted in as the layer's parameters. The frame
    // afterwards lets the layer fill itself before the caller looks at it.
    ParalaxLayer& StartLayer(const std::string& arguments) {
        Build(R"({"components": {"ParalaxController": {"_startSpeed": 1, "_layers": ["Layer"]}},
                  "children": {"Layer": {"base": "layer", "with": )" +
              arguments + "}}}");
        Frames();
        return Find<ParalaxLayer>("Layer");
    }

    static std::vector<Rect> TilesOf(const ParalaxLayer& layer) {
        std::vector<Rect> tiles;
        for (const ParalaxItem* item : layer.Items()) tiles.push_back(item->GetObjectSize().GetObjectRect());
        // Sorting by the left edge makes neighbours on the screen neighbours in the list,
        // whichever way the layer moves.
        std::ranges::sort(tiles, {}, &Rect::x);
        return tiles;
    }

    // Coverage means two things: consecutive tiles touch to within a thousandth, so an overlap
    // fails as well as a gap, and the outermost tiles reach both edges of the view. The layer must
    // hold at least one item.
    static testing::AssertionResult CoversTheView(const ParalaxLayer& layer) {
        const std::vector<Rect> tiles = TilesOf(layer);
        for (size_t i = 1; i < tiles.size(); ++i) {
            const float gap = tiles[i].x - tiles[i - 1].Max().x;
            if (std::abs(gap) > 1e-3f) return testing::AssertionFailure() << "a gap of " << gap;
        }
        return testing::AssertionResult(tiles.front().x <= -kHalfView && tiles.back().Max().x >= kHalfView - 1e-3f);
    }
};

TEST_F(ParalaxTest, TwoLayersCoverTheViewForAMinuteEachWayWithTheSameFewItems) {
    Build(R"({"components": {"ParalaxController": {"_startSpeed": 2, "_layers": ["Far", "Near"]}}, "children": {
        "Far": {"base": "layer", "with": {"width": 1.5, "layer": {"_axisSpeedKoeff": [0.25, 0], "_cameraType": "None"}}},
        "Near": {"base": "layer", "with": {"layer": {"_poolDefGet": ".", "_itemStackUpdate": "distance_change"},
                                           "item": {"_scaleType": "range", "_scaleRange": [0.8, 1.2], "_scaleTransform": "."}}}}})");
    Frames();
    const ParalaxLayer& far = Find<ParalaxLayer>("Far");
    const ParalaxLayer& near = Find<ParalaxLayer>("Near");
    // The speed turns twice, so items have to enter at both sides and the pool has to serve each
    // direction.
    for (const float speed : {2.0f, -2.0f, 2.0f}) {
        Find<ParalaxController>().SetSpeed(speed);
        const std::int64_t farBefore = far.TotalGenItemsCount();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames();
            // Checked after each frame, since a hole that lasts a single frame would already be
            // seen.
            ASSERT_TRUE(CoversTheView(far)) << speed << ", frame " << frame;
            ASSERT_TRUE(CoversTheView(near)) << speed << ", frame " << frame;
        }
        // 30 units in tiles of 1.5.
        EXPECT_NEAR(static_cast<double>(far.TotalGenItemsCount() - farBefore), 20, 2);
    }
    // All that were ever made, and the template.
    EXPECT_LE(far.Object().Children().size(), 6u);
    EXPECT_LE(near.Object().Children().size(), 8u);
}

TEST_F(ParalaxTest, KeepsItsGapAndItsLimit) {
    const std::vector<Rect> tiles =
        TilesOf(StartLayer(R"({"width": 0.5, "layer": {"_itemBetweenOffsetX": 0.2, "_maxItemsCount": 3}})"));
    // Three tiles with two gaps span 3 * 0.5 + 2 * 0.2 = 1.9 units of a view 3.56 wide, so it is
    // the limit that ends the filling.
    ASSERT_THAT(tiles, SizeIs(3));
    // The leading tile starts flush with the right edge and has moved for one frame at speed 1.
    EXPECT_NEAR(tiles[2].Max().x, kHalfView + kFrame, 1e-3);
    EXPECT_NEAR(tiles[2].x - tiles[1].Max().x, 0.2f, 1e-3);
}

TEST_F(ParalaxTest, ADisabledItemComesBackWhenTheLayerTurnsRound) {
    const ParalaxItem& first = *StartLayer(R"({"layer": {"_hideItemAction": "set_disable"}})").ItemFirst();
    // The tile is 1 wide and has moved 2 units, so it has left the view. It is disabled but keeps
    // its place, which is why the same object can return.
    Run(2);
    EXPECT_FALSE(first.Object().IsActive());
    bool hasTurned = false;
    Find<ParalaxController>().SetSpeed(-1, 1, 0, TweenEase::linear, [&] { hasTurned = true; });
    Run(2.5f);
    EXPECT_TRUE(hasTurned);
    EXPECT_TRUE(first.Object().IsActive());
}

TEST_F(ParalaxTest, AnItemRemovedTwiceByHandLeavesTheChainWhole) {
    ParalaxLayer& layer = StartLayer(R"({"width": 0.5})");
    // Tiles of half the usual width make a longer chain, so the item behind the first has
    // neighbours on both sides that must be joined when it goes.
    ParalaxItem& middle = *layer.ItemFirst()->ItemPrev();
    middle.RemoveManual();
    // The second removal must change nothing: the item no longer belongs to the chain, and
    // unlinking it again could cut its former neighbours apart.
    middle.RemoveManual();
    Run(3);
    EXPECT_TRUE(CoversTheView(layer));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The tile is 1 wide and the layer stands still facing right, so the view's left edge is where items enter.
TEST_F(ParalaxTest, AnItemCountsAsShownFromItsCorrectedFrontToItsCorrectedBack) {
    using enum ParalaxItem::VISIBLE_STATE;
    // Both strings are left open, and each case adds the rest of its object.
    const std::string showEarly = R"({"_showCorrectionXType": "single", "_showCorrectionX": )";
    const std::string hideLate = R"({"_hideCorrectionXType": "single", "_hideCorrectionX": 0.5, )";
    struct Case {
        std::string item;
        bool wasShown;
        float middle;
        ParalaxItem::VISIBLE_STATE expected;
    };
    // The tile reaches 0.5 to each side of its middle. A middle 0.6 left of the entry leaves the
    // front 0.1 short of it, and 0.4 puts it 0.1 inside. On the far side a middle at 0.6 has its
    // back 0.1 past the edge, which hides it, unless the hide correction of 0.5 applies. An item
    // that was shown and moves back out is hidden, not waiting.
    const std::vector<Case> cases = {
        {"{}", false, -kHalfView - 0.6f, not_show},
        {"{}", false, -kHalfView - 0.4f, show},
        {"{}", true, -kHalfView - 0.6f, hide},
        {"{}", false, kHalfView + 0.6f, hide},
        {showEarly + "0.5}", false, -kHalfView - 0.9f, show},
        {hideLate + R"("_showCorrectionAxisDirrection": "none"})", false, kHalfView + 0.6f, hide},
        {hideLate + R"("_showCorrectionAxisDirrection": "x"})", false, kHalfView + 0.6f, show},
        // Whatever its back has passed, a front short of the entry is not shown yet.
        {showEarly + "-10}", false, kHalfView + 0.6f, not_show},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item + " at " + std::to_string(test.middle));
        Build(R"({"components": {"ParalaxController": {"_layers": ["Layer"]}},
                  "children": {"Layer": {"base": "layer", "with": {"item": )" +
              test.item + "}}}}");
        Frames();
        // The leading item is in the view, and the trailing one waits outside it.
        const ParalaxLayer& layer = Find<ParalaxLayer>("Layer");
        ParalaxItem& item = test.wasShown ? *layer.ItemFirst() : *layer.ItemLast();
        ASSERT_EQ(item.VisibleState(), test.wasShown ? show : not_show);
        // No frame follows the move, so the state must be worked out from the new position and the
        // state held before.
        item.GetTransform().SetPosition({test.middle, 0, 0});
        EXPECT_EQ(item.GetVisibleState(), test.expected);
    }
}

TEST_F(ParalaxTest, ItemsOfNoWidthDoNotHangTheFrame) {
    const ParalaxLayer& layer =
        StartLayer(R"({"item": {"_scaleType": "single", "_scaleValue": 0, "_scaleTransform": "."},
                                               "layer": {"_startCameraOffsetX": 0}})");
    // An item without width brings the layer no closer to covering the view, so filling until it
    // is covered would go on forever. The layer has to give up after a few.
    EXPECT_LE(layer.Items().size(), 3u);
}

}  // namespace
}  // namespace hayloft
