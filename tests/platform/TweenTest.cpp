/*
 * Runs tweens on a scene object frame by frame and checks when their handlers are called and with
 * what value. A tween names its handlers as strings, which are looked up among those that a
 * component describes; the component here records the calls in one string, so that order and
 * number can be compared at once. The later tests move and scale a Transform and look at its
 * position instead.
 */
#include "platform/tween/Tween.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes its handlers' calls as letters: started, updated, completed.
class Follower : public Component {
public:
    static void Describe(Type<Follower>& type) {
        type.Handler("Start", &Follower::Start);
        type.Handler("Update", &Follower::Update);
        type.Handler("Complete", &Follower::Complete);
    }

    std::string calls;
    float value = -1;
    // Run inside the handlers, to start or stop tweens from there. Some tests leave them empty, so
    // calling an empty Action has to do nothing.
    Action afterUpdate, afterComplete;

private:
    void Start() { calls += 's'; }
    void Update(float next) {
        calls += 'u';
        value = next;
        afterUpdate();
    }
    void Complete() {
        calls += 'c';
        afterComplete();
    }
};

class TweenTest : public WorldTest {
protected:
    void Start(ValueTween<float> tween) {
        tween.onStart = "Start";
        tween.onUpdate = "Update";
        tween.onComplete = "Complete";
        Tween::Value(_object, tween);
    }

    // Declared before _follower, whose initializer uses it.
    SceneObject& _object = SceneObject::Create("Thing");
    Follower& _follower = _object.AddComponent<Follower>();
};

TEST_F(TweenTest, StartsAfterItsDelayAndEndsExactlyOnEveryComponent) {
    const Follower& second = _object.AddComponent<Follower>();
    // 0.6 at a speed of 1.2 takes 0.5 s, as long as the delay. Frames 30 to 59 bring the start and
    // 30 updates, frame 60 the last update and the completion.
    Start({.from = 0.1f, .to = 0.7f, .speed = 1.2f, .delay = 0.5f, .ease = TweenEase::easeOutExpo});
    Frames(29);
    EXPECT_EQ(_follower.calls, "");
    Frames(30);
    EXPECT_EQ(_follower.calls, "s" + std::string(30, 'u'));
    Frames(5);
    EXPECT_EQ(_follower.calls, "s" + std::string(31, 'u') + "c");
    // easeOutExpo alone would end at 0.1 + 0.6 * 1023 / 1024, about 0.6994, so the end value has
    // to be set apart from the curve.
    EXPECT_EQ(_follower.value, 0.7f);
    EXPECT_EQ(second.calls, _follower.calls);
}

TEST_F(TweenTest, WithoutDurationItTakesAFrameEvenWhenChainedOrLooped) {
    // Starts the next tween from within the completion of the last. It must wait for the next
    // frame, or the chain would never leave this one.
    _follower.afterComplete = [this] { Start({}); };
    Start({});
    EXPECT_EQ(_follower.calls, "");
    Frames(2);
    EXPECT_EQ(_follower.calls, "sucsuc");

    // The chain has already started a third run, which would otherwise add its letters below.
    Tween::Stop(_object);
    _follower.afterComplete = nullptr;
    _follower.calls.clear();
    Start({.loop = TweenLoop::loop});
    Frames(2);
    // A loop completes on every round but starts only once.
    EXPECT_EQ(_follower.calls, "sucuc");
}

TEST_F(TweenTest, AStopFromAHandlerSilencesItAndItsFellowsInThatFrame) {
    const Follower& second = _object.AddComponent<Follower>();
    _follower.afterUpdate = [this] { Tween::Stop(_object); };
    Start({});
    Start({});
    Frames(3);
    // The first tween has told both components of its start when the stop comes. After that the
    // second component gets no update, and the second tween no call at all.
    EXPECT_EQ(_follower.calls, "su");
    EXPECT_EQ(second.calls, "s");
}

TEST_F(TweenTest, WaitsWhilePausedInactiveOrOutOfGameTime) {
    Start({.time = 1});
    Run(0.25f);
    Tween::Pause(_object);
    Run(1);
    Tween::Resume(_object);
    _object.SetActive(false);
    Run(1);
    _object.SetActive(true);
    Time::SetScale(0);
    Run(1);
    // Only the first 0.25 s count; the three waits of a second add nothing.
    EXPECT_NEAR(_follower.value, 0.25f, 1e-4);

    Tween::Stop(_object);
    // The time scale is still 0, so progress can only come from real time.
    Start({.time = 1, .isRealTime = true});
    Run(0.5f);
    EXPECT_NEAR(_follower.value, 0.5f, 1e-4);
}

TEST_F(TweenTest, LoopsWaitAgainAndKeepTheirPaceAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        // 0.04 s of 0.25 s is a share of 0.16. The 28th run of a pingPong goes backwards, hence 1
        // - 0.16 = 0.84.
        for (const auto& [loop, expected] : {std::pair(TweenLoop::loop, 0.16f), {TweenLoop::pingPong, 0.84f}}) {
            Tween::Stop(_object);
            _follower.calls.clear();
            // Ten seconds are 27 runs of 0.365 s, the next delay and 0.04 s.
            Start({.time = 0.25f, .delay = 0.115f - 0.01f / 28, .loop = loop});
            // The steps do not divide a round evenly. Time left over at the end of a run has to
            // carry into the next, or the error would grow over 27 rounds.
            for (int frame = 0; frame < 10 * rate; ++frame) World::Current().Step(1.0f / rate);
            EXPECT_NEAR(_follower.value, expected, 1e-3) << rate;
            EXPECT_EQ(std::ranges::count(_follower.calls, 'c'), 27);
            EXPECT_EQ(std::ranges::count(_follower.calls, 's'), 1);
        }
    }
}

TEST_F(TweenTest, MovesAndScalesOnlyTheAxesItIsGiven) {
    Build(R"({"position": [1, 0], "scale": 2, "children": {"Leaf": {"position": [0, 0.25], "z": 3}}})");
    Transform& leaf = Find<Transform>("Leaf");
    // The leaf stands at y = 2 * 0.25 = 0.5 in the world. It jumps to 2.5 at once and returns at 2
    // a second, so it is at 1.5 after half a second.
    Tween::MoveFrom(leaf.Object(), {.y = 2.5f, .speed = 2});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(1, 2.5f, 3)));
    // Local x = 1 under a parent at 1 with scale 2 is 3 in the world. This move must leave y to
    // the one already running.
    Tween::MoveTo(leaf.Object(), {.x = 1, .isLocal = true, .time = 0.5f});
    Tween::ScaleTo(leaf.Object(), {.x = 3, .y = 5, .time = 1});
    Run(0.5f);
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(3, 1.5f, 3)));
    EXPECT_THAT(leaf.LocalScale(), IsNear(Vec3(2, 3, 1)));
    Run(0.5f);
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(3, 0.5f, 3)));

    Tween::MoveTo(leaf.Object(), {.x = 0, .time = 1});
    // The tween outlives its target here; the frames after it must run without the object.
    leaf.Object().Destroy();
    Frames(3);
}

TEST_F(TweenTest, AnUnknownHandlerIsOneError) {
    Tween::Vector(_object, {.to = {1, 2, 3}, .time = 1, .onUpdate = "Updte"});
    Run(1);
    // One line for the whole second, not one for every frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Updte")));
}

}  // namespace
}  // namespace hayloft
