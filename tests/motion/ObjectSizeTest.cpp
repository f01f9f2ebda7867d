/*
 * Measures the box round an object from its colliders or its skeleton, and checks when that
 * measurement is kept and when it is taken again. The box is measured on first use or by Init,
 * then moves with the object, but a change of scale needs ReInit or the developer's drawing.
 * Expected rectangles give the lower left corner, then width and height.
 */
#include "motion/ObjectSize.h"

#include "platform/render/Frame.h"
#include "platform/render/Gizmos.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class ObjectSizeTest : public WorldTest {
protected:
    // Two unit squares side by side, whose middle lies half a unit under the object.
    ObjectSize& BuildPair() {
        Build(R"({"position": [1, 1], "z": 4,
            "components": {"ObjectSize": {"objectType": "collider2D", "_colliders2D": ["Left", "Right"]}},
            "children": {"Left": {"position": [-0.5, -0.5], "components": {"BoxCollider2D": {}}},
                         "Right": {"position": [0.5, -0.5], "components": {"BoxCollider2D": {}}}}})");
        return Find<ObjectSize>();
    }
};

TEST_F(ObjectSizeTest, TheBoxFollowsMovesAndWaitsForReInitToFollowAScale) {
    ObjectSize& size = BuildPair();
    // The arguments run from the middle of the box, 0, to its edge, 1. The box spans x 0 to 2 and
    // y 0 to 1, and z comes from the object. The local distance leads from the box's middle at y
    // 0.5 up to the object at 1.
    EXPECT_EQ(size.GetObjectPosition(1, 0), Vec3(2, 0.5f, 4));
    EXPECT_EQ(size.GetLocalDistance(0, 0), Vec3(0, 0.5f, 0));
    Find<Transform>().SetPositionXY({4, 1});
    Find<Transform>().SetLocalScaleXY({2, 2});
    EXPECT_EQ(size.GetObjectRect(), (Rect{3, 0, 2, 1}));
    size.ReInit();
    EXPECT_EQ(size.GetObjectRect(), (Rect{2, -1, 4, 2}));
    EXPECT_EQ(size.GetObjectLocalPosition(Find("Right")), Vec2(1, -1));
}

TEST_F(ObjectSizeTest, HiddenPartsCountOnlyOfAHiddenObjectAndAnEmptyBoxIsMeasuredAgain) {
    ObjectSize& size = BuildPair();
    Find("Left").SetActive(false);
    Find("Right").SetActive(false);
    // With nothing to count, the box is empty and lies at the object's own position. An empty
    // result isn't kept, so the next question finds Right without a ReInit.
    EXPECT_EQ(size.GetObjectRect(), (Rect{1, 1, 0, 0}));
    Find("Right").SetActive(true);
    EXPECT_EQ(size.Size(), Vec2(1, 1));
    size.Object().SetActive(false);
    size.ReInit();
    EXPECT_EQ(size.Size(), Vec2(2, 1));
}

TEST_F(ObjectSizeTest, OnlyTheDevelopersViewDrawsTheBoxAndMeasuresItAnew) {
    Build(R"({"components": {"Camera": {}}, "children": {
        "Shown": {"components": {"BoxCollider2D": {}, "ObjectSize": {"objectType": "collider2D"}}},
        "Plain": {"components": {"BoxCollider2D": {}, "ObjectSize": {"objectType": "collider2D", "_isDrawGizmo": false}}}}})");
    for (const char* name : {"Shown", "Plain"}) {
        Find<ObjectSize>(name).Init();
        // Scaling after Init leaves both boxes outdated at 1. The capture with Gizmos present then
        // renews Shown to 0.5, and Plain, which doesn't draw, keeps 1.
        Find<Transform>(name).SetLocalScaleXY({0.5f, 0.5f});
    }
    EXPECT_TRUE(Frame::Capture().views.front().Batches().empty());
    World::Get<Gizmos>();
    EXPECT_FALSE(Frame::Capture().views.front().Batches().empty());
    EXPECT_EQ(Find<ObjectSize>("Shown").Size(), Vec2(0.5f));
    EXPECT_EQ(Find<ObjectSize>("Plain").Size(), Vec2(1));
}

TEST_F(ObjectSizeTest, ASkeletonIsMeasuredMirroredAndTurned) {
    UseBundle("puppet");
    Build(R"({"position": [1, 0], "angle": 90, "scale": [-2, 1], "components": {
        "SkeletonAnimation": {"skeleton": "puppet/doll@blue"}, "ObjectSize": {"objectType": "skeletonAnimation"}}})");
    const Rect own = Find<SkeletonRenderer>().LocalBounds();
    // An empty skeleton would let the comparisons below pass without proving anything.
    ASSERT_GT(own.width, 0);
    // Scaling makes (x, y) into (-2x, y), the quarter turn makes that (-y, -2x), and the position
    // adds 1 to x. Width and height therefore change places.
    EXPECT_THAT(Find<ObjectSize>().Size(), IsNear(Vec2(own.height, 2 * own.width)));
    EXPECT_THAT(Find<ObjectSize>().GetObjectPosition(0, 0), IsNear(Vec2(1 - own.Center().y, -2 * own.Center().x)));
}

}  // namespace
}  // namespace hayloft
