/*
 * Checks colliders, contact events and rigid bodies in small scenes built from JSON. Point queries
 * are compared as lists of object names, so they check order as well as hits. Contacts are written
 * by the mouth's three events into one string, which a test empties each time it reads it. Moving
 * an object is not enough to be heard: contacts from a move are found when a frame runs, while
 * those ended by removing a collider are reported at once.
 */
#include "platform/physics/Physics.h"
#include "platform/reflect/DataNode.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public WorldTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Collider2D* hit : Physics::CollidersAt(point)) names.push_back(hit->Object().Name());
        return names;
    }

    // A mouth that senses, and two things to eat that lie outside it.
    void BuildMeal() {
        Build(R"({"children": {
            "Mouth": {"components": {"CircleCollider2D": {"isTrigger": true}}},
            "Apple": {"position": [3, 0], "components": {"BoxCollider2D": {}}},
            "Pear": {"position": [3, 0], "components": {"BoxCollider2D": {"isTrigger": true}}}}})");
        auto& mouth = Find<Collider2D>("Mouth");
        // The log marks an enter with +, a stay with = and an exit with -, followed by the other
        // object's name.
        mouth.OnContact_Enter.Add(&mouth, [this](Collider2D* other) { _heard += "+" + other->Object().Name(); });
        mouth.OnContact_Stay.Add(&mouth, [this](Collider2D* other) { _heard += "=" + other->Object().Name(); });
        mouth.OnContact_Exit.Add(&mouth, [this](Collider2D* other) { _heard += "-" + other->Object().Name(); });
    }

    std::string HeardAfterMoving(std::string_view name, Vec2 to) {
        Find<Transform>(name).SetPositionXY(to);
        Frames();
        return Heard();
    }
    // Reading clears the log, so a check sees only what was reported since the one before.
    std::string Heard() { return std::exchange(_heard, {}); }

private:
    std::string _heard;
};

TEST_F(PhysicsTest, AConcaveColliderFollowsItsMirroredAndScaledParent) {
    Build(R"({"position": [1, 0], "scale": [-2, 1], "children": {"Corner": {"components": {
        "PolygonCollider2D": {"points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]]}}}}})");
    const auto& corner = Find<Collider2D>("Corner");
    // World x is 1 - 2 * local x, so the local span 0 to 2 becomes 1 down to -3. Bounds must come
    // out with a positive width in spite of the mirroring.
    EXPECT_EQ(corner.Bounds(), (Rect{-3, 0, 4, 2}));
    // Starting at an odd eighth with steps of a quarter keeps the sample points off the polygon's
    // edges, where inside and outside would be a matter of rounding.
    for (float x = -3.375f; x < 1.5f; x += 0.25f) {
        for (float y = -0.375f; y < 2.5f; y += 0.25f) {
            // The L is 2 high for local x from 0 to 1, which is world x from 1 to -1, and 1 high
            // in the rest.
            const bool isInside = x > -3 && x < 1 && y > 0 && y < (x > -1 ? 2 : 1);
            EXPECT_EQ(corner.Contains({x, y}), isInside) << x << ", " << y;
        }
    }
    // A scale of zero leaves no area, so even a point on the flattened shape's line must find
    // nothing.
    Find<Transform>().SetLocalScaleXY({0, 1});
    EXPECT_THAT(NamesAt({1, 0.5f}), IsEmpty());

    // The outline crosses itself: the first and third edges meet at (4/3, 2/3). Such a polygon is
    // refused at build.
    EXPECT_THROW(Build(R"({"components": {"PolygonCollider2D": {"points": [[0, 0], [2, 1], [2, 0], [0, 2]]}}})"),
                 DataError);
}

TEST_F(PhysicsTest, APointFindsLiveCollidersFrontMostFirst) {
    Build(R"({"children": {
        "Far": {"z": 2, "angle": 45, "components": {"BoxCollider2D": {"size": [1, 1]}}},
        "Near": {"z": -1, "scale": 2, "components": {"CircleCollider2D": {"radius": 0.2, "offset": [0.1, 0]}}},
        "Off": {"components": {"BoxCollider2D": {"enabled": false}}}}})");
    // Near has a world radius of 0.4 around x = 0.2 and so reaches from -0.2 to 0.6. Far is a unit
    // box on its corner, holding points where |x| + |y| is below about 0.707.
    EXPECT_THAT(NamesAt({0.55f, 0}), ElementsAre("Near", "Far"));
    EXPECT_THAT(NamesAt({-0.25f, 0}), ElementsAre("Far"));
    // This lies in Near's bounding box and would lie in Far if it were not turned, but the exact
    // shapes both miss it: 0.46 from Near's centre, and 0.84 against 0.707.
    EXPECT_THAT(NamesAt({0.45f, 0.39f}), IsEmpty());
}

TEST_F(PhysicsTest, AtOneDepthAPointFindsFirstWhatIsDrawnOnTop) {
    Build(R"({"children": {
        "Egg": {"components": {"BoxCollider2D": {}}},
        "Nest": {"components": {"BoxCollider2D": {}}}}})");
    // A later sibling is drawn on top and comes first. Once the egg is a child of the nest it is
    // drawn after its parent, so the order flips.
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Nest", "Egg"));
    Find<Transform>("Egg").SetParent(&Find<Transform>("Nest"));
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Egg", "Nest"));
}

TEST_F(PhysicsTest, ATriggerReportsEachContactOnce) {
    BuildMeal();
    // Only the boxes around the two shapes overlap at this diagonal place; the circle does not
    // reach the apple's corner.
    EXPECT_EQ(HeardAfterMoving("Apple", {0.9f, 0.9f}), "");
    EXPECT_EQ(HeardAfterMoving("Apple", {0.9f, 0}), "+Apple");
    // Two triggers sense each other too. The apple, still inside, is now reported as staying
    // instead of entering again.
    EXPECT_EQ(HeardAfterMoving("Pear", {-0.9f, 0}), "=Apple+Pear");
    EXPECT_EQ(HeardAfterMoving("Apple", {1.1f, 0}), "-Apple=Pear");
}

TEST_F(PhysicsTest, AContactEndsInsideTheCallThatTakesAColliderAway) {
    // Each way looks its objects up when called, because Restart replaces the world before each
    // round and a reference taken here would be left dangling.
    const std::function<void()> ways[] = {
        [this] { Find<Collider2D>("Apple").SetEnabled(false); },
        [this] { Find<Collider2D>("Mouth").SetEnabled(false); },
        [this] { Find("Apple").SetActive(false); },
        [this] { Find("Apple").DestroyComponent(Find<Collider2D>("Apple")); },
        [this] { Find(".").Destroy(); },
    };
    for (const auto& takeAway : ways) {
        Restart();
        BuildMeal();
        EXPECT_EQ(HeardAfterMoving("Apple", {0, 0}), "+Apple");
        takeAway();
        // No frame has run since the call, so the exit must come from within it. The frames after
        // that must not report it a second time.
        EXPECT_EQ(Heard(), "-Apple");
        Frames(2);
        EXPECT_EQ(Heard(), "");
    }
}

TEST_F(PhysicsTest, AColliderSwitchedOffByAReportIsNotReported) {
    BuildMeal();
    auto& mouth = Find<Collider2D>("Mouth");
    mouth.OnContact_Enter.Add(&mouth, [this] { Find("Pear").SetActive(false); });
    // The pear moves without a frame, so both contacts begin in the same one. The apple's report
    // switches the pear off before its turn, and the pear gets neither an enter nor an exit.
    Find<Transform>("Pear").SetPositionXY({0, 0});
    EXPECT_EQ(HeardAfterMoving("Apple", {0, 0}), "+Apple");
}

TEST_F(PhysicsTest, AThrowIsTheSameAtEveryFrameRate) {
    for (const int rate : {30, 60, 144}) {
        Build(R"({"z": 3, "components": {"Rigidbody2D": {"bodyType": "Dynamic", "mass": 0.5}}})");
        Find<Rigidbody2D>().AddForce({50, 100});
        Find<Rigidbody2D>().AddTorque(50 * kPi);
        for (int frame = 0; frame < rate / 2; ++frame) World::Current().Step(1.0f / static_cast<float>(rate));
        // Half a second at 2 a second gives x = 1; with mass 0.5 and force 50 that speed means the
        // force acts for 0.02 s at any of these frame rates. Likewise y is 4 * 0.5 less 9.81 *
        // 0.5² / 2.
        EXPECT_THAT(Find<Transform>().Position(), IsNear(Vec3(1, 2 - 9.81f / 8, 3))) << rate;
        EXPECT_NEAR(Find<Transform>().Angle(), 90, 0.01f) << rate;
    }
}

}  // namespace
}  // namespace hayloft
