/*
 * Checks small effects one at a time: a falling object, a changing value, a sprite animation and a
 * burst of particles. Each test builds an object from JSON, starts the effect and moves time on by
 * seconds or single frames. The shared _count action is handed over as the callback, so _calls
 * tells whether an effect reported its end, and how often. Flipbook and ThreeSprites build the
 * same animation with and without pictures.
 */
#include "audio/AudioController.h"
#include "motion/ExtPaticleSystem.h"
#include "motion/Object_Falling.h"
#include "motion/Object_UpdaterValue.h"
#include "motion/SpriteAnimation.h"
#include "support/StageTest.h"

namespace hayloft {
namespace {

class EffectsTest : public StageTest {
protected:
    EffectsTest() { UseBundle("showcase"); }

    SpriteAnimation& Flipbook(std::string_view fields) {
        // The renderer starts disabled, so that a test that finds it enabled knows that the
        // animation did it.
        Build(fmt::format(R"({{"components": {{"SpriteRenderer": {{"enabled": false}}, "SpriteAnimation": {{{}}}}}}})",
                          fields));
        return Find<SpriteAnimation>();
    }
    SpriteAnimation& ThreeSprites(std::string_view fields) {
        return Flipbook(fmt::format(
            R"("_sprites": ["showcase/shapes#disc", "showcase/shapes#square", "showcase/shapes#board"], {})", fields));
    }
    // Returned by value, so a test can hold on to one sprite and compare it with a later one.
    Asset<Sprite> Shown() { return Find<SpriteRenderer>().GetSprite(); }

    int _calls = 0;
    const Action _count = [this] { ++_calls; };
};

TEST_F(EffectsTest, AThrownThingSpinsAndReportsOnceWhenAllOfItIsOutOfView) {
    Build(R"({"components": {"SpriteRenderer": {"sprite": "showcase/shapes#square"}, "ObjectSize": {},
                             "Rigidbody2D": {}, "Object_Falling": {}}})");
    auto& falling = Find<Object_Falling>();
    // The size is handed over before Play, which needs it to tell when the whole object has left
    // the view.
    falling.Init(&Find<ObjectSize>());
    falling.Play({0, -3}, _count);
    EXPECT_GT(Find<Rigidbody2D>().AngularVelocity(), 0);
    EXPECT_TRUE(AudioController::Instance().IsSoundPlay(SOUND_TYPE::Common_fall));
    Run(2);
    EXPECT_EQ(_calls, 1);
    EXPECT_FALSE(falling.IsFall());
    // At 3 units a second it would be about 6 down after two seconds. A top edge just below -1
    // shows that it was stopped when it left the view.
    EXPECT_NEAR(Find<SpriteRenderer>().Bounds().Max().y, -1.05f, 0.05);
}

TEST_F(EffectsTest, AValueJumpsOrRisesAndThenPulses) {
    Build(R"({"components": {"Object_UpdaterValue": {}}})");
    auto& value = Find<Object_UpdaterValue>();
    float told = 0;
    value.OnUpdateValue_Update.Add(&value, [&] { told = value.CurValue(); });
    // With no duration the value is set and the callback made at once, before any frame has run.
    value.Set(0.1f, 0, TweenEase::linear, _count);
    EXPECT_EQ(_calls, 1);
    value.SetLoop(0.25f, 0.5f, 0.2f, TweenEase::linear, -1, TweenEase::linear);
    // From 0.1 the value climbs 0.2 a second: 0.3 after one second, 0.5 after two. From there it
    // swings between 0.25 and 0.5, one way each second.
    for (const float expected : {0.3f, 0.5f, 0.25f, 0.5f, 0.25f}) {
        Run(1);
        EXPECT_NEAR(told, expected, 1e-3);
    }
}

TEST_F(EffectsTest, ASingleRunShowsAllButTheFirstSpriteAndCanPause) {
    SpriteAnimation& animation = ThreeSprites(R"("_fps": 10, "_loopType": "none", "_completeAction": "sprite_enable")");
    animation.Play(_count);
    // Play has already moved past the first sprite, without a frame in between.
    const Asset<Sprite> second = Shown();
    EXPECT_TRUE(Find<SpriteRenderer>().IsEnabled());
    EXPECT_TRUE(animation.Pause());
    Run(1);
    EXPECT_EQ(Shown(), second);
    EXPECT_TRUE(animation.Resume());
    EXPECT_FALSE(animation.Resume());
    // Resume shows the next sprite at once and not after a further tenth of a second.
    EXPECT_NE(Shown(), second);
    // The last sprite also gets its full tenth of a second: five frames are too few, and the sixth
    // ends the run, calls back and hides the renderer.
    Frames(5);
    EXPECT_EQ(_calls, 0);
    Frames();
    EXPECT_EQ(_calls, 1);
    EXPECT_FALSE(Find<SpriteRenderer>().IsEnabled());
}

TEST_F(EffectsTest, SpritesKeepTheirPaceAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        ThreeSprites(R"("_fps": 25, "_isPlayFromAwake": true)");
        int changes = 0;
        // Two seconds at 25 sprites a second make 50 changes. At 144 frames a second a sprite
        // lasts 5.76 frames, so the rest must be carried over: rounding up to 6 would give 48. At
        // 30 a frame is still shorter than a sprite, so no frame hides two changes.
        for (int frame = 0; frame < 2 * rate; ++frame) {
            const Asset<Sprite> before = Shown();
            World::Current().Step(1.0f / rate);
            changes += Shown() != before;
        }
        EXPECT_EQ(changes, 50) << rate;
    }
}

TEST_F(EffectsTest, WithoutSpritesNothingIsShown) {
    Flipbook(R"("_fps": 10)").Play();
    Run(0.5f);
    EXPECT_FALSE(Find<SpriteRenderer>().IsEnabled());
}

TEST_F(EffectsTest, ParticlesCallBackAtTheirEndUnlessStopped) {
    Build(
        R"({"components": {"ParticleSystem": {"sprites": ["showcase/shapes#disc"], "burst": 3}, "ExtPaticleSystem": {}}})");
    auto& effect = Find<ExtPaticleSystem>();
    effect.Play(_count);
    Run(0.5f);
    EXPECT_EQ(_calls, 0);
    Run(1);
    EXPECT_EQ(_calls, 1);
    // Stopped after one frame, the second run must drop its callback, so the count stays at 1 long
    // after its end would have come.
    effect.Play(_count);
    Frames();
    effect.Stop();
    Run(2);
    EXPECT_EQ(_calls, 1);
}

}  // namespace
}  // namespace hayloft
