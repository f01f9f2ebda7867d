/*
 * Carries an egg along a path of markers and restores its transform from named snapshots. The
 * constructor builds one scene for every test here, initialises the snapshots and then hands them
 * to the animator. Two markers differ in what they animate, how their time is worked out and
 * whether the egg joins them as a child, so one run covers both ways of travelling.
 */
#include "motion/ObjectAnimator.h"

#include "motion/ObjectTransformer.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class ObjectAnimatorTest : public WorldTest {
protected:
    ObjectAnimatorTest() {
        // The egg's scale of 0.5 under Hay's 2 makes a world scale of 1, so world and local
        // restores can be told apart once Hay changes.
        Build(R"({"children": {
            "Hay": {"scale": 2, "children": {"Egg": {"angle": 350, "scale": 0.5, "components": {
                "ObjectTransformer": {}, "ObjectTransformer_Position": {}, "ObjectTransformer_Rotation": {},
                "ObjectTransformer_Scale": {}, "ObjectAnimator": {}}}}},
            "Path": {"components": {"ObjectAnimator_Path": {"_points": ["Far", "Nest"]}}},
            "Empty": {"components": {"ObjectAnimator_Path": {}}},
            "Far": {"position": [3, 0], "z": -4, "angle": 90, "components": {"ObjectAnimator_Point":
                {"_speed": 2, "_easeType": "easeOutBack", "_animTypes": ["position"]}}},
            "Nest": {"position": [3, 1], "angle": 35, "scale": 3, "components": {"ObjectAnimator_Point":
                {"_speed": 90, "_timecalcType": "rotation", "_delay": 0.25, "_isLocal": true,
                 "_animTypes": ["position", "rotation", "scale"], "_completeContainer": "Hay"}}}}})");
        Snapshots().Init(&Egg());
        Animator().Init(&Snapshots());
    }

    Transform& Egg() { return Find<Transform>("Egg"); }
    ObjectTransformer& Snapshots() { return Find<ObjectTransformer>("Egg"); }
    ObjectAnimator& Animator() { return Find<ObjectAnimator>("Egg"); }

    std::string _heard;
};

TEST_F(ObjectAnimatorTest, SnapshotsRestoreWorldOrLocalValues) {
    Find<Transform>("Hay").SetLocalScaleXY({4, 4});
    // Init has already stored "init". With Hay at 4, keeping the world scale of 1 takes a local
    // 0.25, while the local restore brings back 0.5.
    Snapshots().Load("init", false);
    EXPECT_THAT(Egg().LocalScale(), IsNear(Vec3(0.25f, 0.25f, 1)));
    Snapshots().Load("init", true);
    EXPECT_THAT(Egg().LocalScale(), IsNear(Vec3(0.5f, 0.5f, 1)));

    // A second save under the same name is ignored unless resaving is allowed, so x = 2 still
    // yields 1 and x = 3 replaces it. Loading "init" in between moves the egg away first, and an
    // unknown name changes nothing.
    for (const auto& [x, allowResave, kept] : {std::tuple(1, false, 1), {2, false, 1}, {3, true, 3}}) {
        Egg().SetPositionXY({x, 0});
        Snapshots().Save("collect", allowResave);
        Snapshots().Load("init", false);
        Snapshots().Load("collect", false);
        Snapshots().Load("never saved", false);
        EXPECT_EQ(Egg().Position().x, kept);
    }
    Egg().SetAngle(10);
    Snapshots().Load(ObjectTransformer::TRANSFORMER_TYPE::rotation, "init", false);
    EXPECT_EQ(Egg().Angle(), 350);
    EXPECT_EQ(Egg().Position().x, 3);
}

TEST_F(ObjectAnimatorTest, CarriesAnObjectLegByLeg) {
    Animator().Play(
        &Find<ObjectAnimator_Path>("Path"), [&](ObjectAnimator_Path* path) { _heard += path->Object().Name(); },
        [&](ObjectAnimator_Point* point) { _heard += point->Object().Name() + ")"; },
        [&](ObjectAnimator_Point*) { _heard += "("; });
    // Three units at speed 2 take 1.5 s, so the first leg is one frame short of its end after 89.
    // The marker's z is taken over from the first frame, and its angle of 90 is ignored because
    // only position is listed.
    for (int frame = 0; frame < 89; ++frame) {
        Frames();
        ASSERT_LE(Egg().Position().x, 3) << "the ease must not carry it past the marker";
        ASSERT_EQ(Egg().Position().z, -4);
    }
    EXPECT_EQ(_heard, "(");
    EXPECT_EQ(Egg().Angle(), 350);

    // From 350 to 35 is 45 degrees, which at 90 a second takes 0.5 s. After the 0.25 s delay half
    // the turn is done: 350 + 22.5 is 12.5.
    Run(kFrame + 0.5f);
    EXPECT_EQ(Egg().Parent(), &Find<Transform>("Nest"));
    EXPECT_NEAR(Egg().Angle(), 12.5f, 0.01) << "the short way round";
    // While the leg runs the egg is Nest's child, so it must end at the marker's new place before
    // it passes to Hay.
    Find<Transform>("Nest").SetPositionXY({5, 1});
    Run(0.25f);
    EXPECT_EQ(_heard, "(Far)(Nest)Path");
    EXPECT_EQ(Egg().Parent(), &Find<Transform>("Hay"));
    EXPECT_THAT(Egg().Position(), IsNear(Vec3(5, 1, 0)));
    EXPECT_THAT(Egg().Scale(), IsNear(Vec3(3, 3, 1)));
}

TEST_F(ObjectAnimatorTest, AnEmptyPathCompletesAtOnceAndEndsTheOneBefore) {
    Animator().Play(&Find<ObjectAnimator_Path>("Path"),
                    [&](ObjectAnimator_Path* path) { _heard += path->Object().Name(); });
    Run(0.1f);
    const Vec3 reached = Egg().Position();
    // Begin reuses the callback given to Play, and the abandoned path never reports.
    Animator().Begin(&Find<ObjectAnimator_Path>("Empty"));
    EXPECT_EQ(_heard, "Empty");
    Run(3);
    EXPECT_EQ(_heard, "Empty");
    EXPECT_EQ(Egg().Position(), reached);
}

}  // namespace
}  // namespace hayloft
