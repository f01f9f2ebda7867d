/*
 * Builds one particle system from JSON, runs the world for a set time and compares particle counts
 * and stop reports with sums worked out from rate, burst and lifetime. The fixture subscribes to
 * the system's stop event and counts the reports in a field shared by the test body. That count is
 * not reset within a test, so later checks include earlier stops.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/DataNode.h"
#include "platform/reflect/Type.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class ParticleTest : public WorldTest {
protected:
    ParticleSystem& Make(std::string_view fields) {
        UseBundle("showcase");
        // The doubled braces are fmt's escape for single ones. The given fields land after a
        // comma, so they must hold at least one entry.
        Build(fmt::format(R"({{"components": {{"ParticleSystem": {{"sprites": ["showcase/shapes#disc"], {}}}}}}})",
                          fields));
        ParticleSystem& system = Find<ParticleSystem>();
        system.OnStopped.Add(&system, [this] { ++_stops; });
        return system;
    }

    int _stops = 0;
};

class Firework : public Component {
    // Plays from inside its own OnEnable, when the child system may not have had its turn to wake.
    // front() needs at least one system below this object.
    void OnEnable() override { Object().GetComponentsInChildren<ParticleSystem>().front()->Play(); }
};

TEST_F(ParticleTest, AParentCanPlayItWhileTheyWakeTogether) {
    ParticleSystem& system = Make(R"("burst": 5)");
    SceneObject& parent = SceneObject::Create("Firework");
    // The parent stays inactive while it is put together, so that the one SetActive(true) below
    // wakes parent and child in the same pass.
    parent.SetActive(false);
    system.GetTransform().SetParent(&parent.GetTransform());
    parent.AddComponent<Firework>();
    parent.SetActive(true);
    Frames();
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleTest, ReportsOnceWhenTheLastParticleIsGoneAndCanPlayAgain) {
    ParticleSystem& system = Make(R"("burst": 5, "rate": 10, "duration": 0.55, "lifetime": [1, 1])");
    for (int run = 1; run <= 2; ++run) {
        system.Play();
        Run(0.9f);
        // The burst gives 5 and 0.55 s at 10 a second gives about 5 more. With a lifetime of 1 s
        // none has died at 0.9 s, and the system still counts as playing although emission is
        // over.
        EXPECT_NEAR(system.ParticleCount(), 10, 1);
        EXPECT_TRUE(system.IsPlaying());
        EXPECT_EQ(_stops, run - 1);
        Run(2);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_EQ(_stops, run);
    }
}

TEST_F(ParticleTest, EmissionIsSwitchedWhileItPlays) {
    ParticleSystem& system = Make(R"("playOnEnable": true, "loop": true, "rate": 20, "emission": false)");
    Run(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.SetEmissionEnabled(true);
    Run(0.5f);
    // 20 a second for half a second makes 10.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    system.SetEmissionEnabled(false);
    Run(2);
    EXPECT_EQ(system.ParticleCount(), 0);
    // Having no particles left does not end a looping system; the stop is reported only after
    // Stop().
    EXPECT_EQ(_stops, 0);
    system.Stop();
    Frames();
    EXPECT_EQ(_stops, 1);
}

TEST_F(ParticleTest, AParkedObjectComesBackWithoutOldParticles) {
    ParticleSystem& system = Make(R"("burst": 5)");
    system.Play();
    Frames(2);
    system.Object().SetActive(false);
    system.Object().SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    Run(2);
    // Switching the object off drops the particles without counting as a stop, and no late report
    // follows.
    EXPECT_EQ(_stops, 0);
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirObject) {
    for (const auto& [space, left] : {std::pair("world", 0.0f), {"local", 5.0f}}) {
        Restart();
        ParticleSystem& system =
            Make(fmt::format(R"("burst": 1, "speed": [0, 0], "scale": [0, 0], "space": "{}")", space));
        system.Play();
        Frames();
        system.GetTransform().SetPositionXY({5, 0});
        EXPECT_NEAR(system.Bounds().x, left, 1e-3) << space;
    }
}

TEST_F(ParticleTest, ASystemThatCanGiveNothingIsRefused) {
    // A rate with no burst, duration or loop beside it is refused while the object is being built.
    EXPECT_THROW(Make(R"("rate": 10)"), DataError);
}

}  // namespace
}  // namespace hayloft
