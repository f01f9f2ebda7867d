/*
 * Follows components through creation, activation, copying, reparenting, routines, calls by name
 * and destruction. A test component writes a line into a shared diary at each step of its life,
 * and the tests read the diary as an ordered list. Taking the diary also empties it, so a test
 * first discards the lines its setup caused. Frames must run between an action and its check
 * wherever the effect is put off, such as first frames and the freeing of destroyed objects.
 */
#include "platform/scene/Scene.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Belongs to the current world: a Restart leaves it empty, so no lines leak from one run into the
// next.
PerRun<std::vector<std::string>> diary;

std::vector<std::string> TakeDiary() {
    return std::exchange(*diary, {});
}

// Writes its life into the diary.
class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) {
        // Makes the link settable from JSON by a path to another object, and Wave reachable by
        // name through Call.
        type.Field("friend", &Witness::friend_);
        type.Handler("Wave", &Witness::Wave);
    }

    void Note(const std::string& what) { diary->push_back(Object().Name() + " " + what); }
    void Wave() { Note("waves"); }

    Routine Count(float pause) {
        Note("one");
        co_await Pause(pause);
        Note("two");
        // Stops the routine that is running this very line. The body goes on to its next wait and
        // is not resumed from there, so "three" must not appear in the diary.
        StopRoutine("Count");
        co_await NextFrame();
        Note("three");
    }

    Ref<Witness> friend_;

private:
    Routine Pause(float pause) { co_await Seconds(pause); }
    // Links are already resolved when this runs, which is how a component can tell whether it was
    // given a friend.
    void OnCreate() override { Note(friend_ ? "created with a friend" : "created"); }
    void OnFirstFrame() override { Note("first frame"); }
    void OnDestroy() override { Note(friend_ ? "destroyed before its friend is freed" : "destroyed"); }
};

class SceneTest : public WorldTest {
protected:
    // The scenes name Witness in their JSON, so its type has to be registered before a test body
    // builds one.
    SceneTest() { World::Get<TypeRegistry>().Add<Witness>(); }
};

TEST_F(SceneTest, LifeWaitsForActivationAndEndsWithTheFrame) {
    Build(R"({"children": {"A": {"active": false, "components": {"Witness": {}},
                                 "children": {"B": {"components": {"Witness": {"friend": "A"}}}}}}})");
    Frames();
    // B is active itself, but an inactive parent holds back its creation as well.
    EXPECT_THAT(TakeDiary(), IsEmpty());

    Find("A").SetActive(true);
    Frames(2);
    // Both are created before either has its first frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("A created", "B created with a friend", "A first frame", "B first frame"));

    const Ref<Witness> b = &Find<Witness>("B");
    Find("A").Destroy();
    // Destroy only marks the object; the reference holds until the frame ends and then reads as
    // null.
    EXPECT_TRUE(b);
    Frames();
    EXPECT_FALSE(b);
    // A goes first, but B can still reach it in its own OnDestroy because the memory is freed
    // after both calls.
    EXPECT_THAT(TakeDiary(), ElementsAre("A destroyed", "B destroyed before its friend is freed"));
}

TEST_F(SceneTest, ACopyRemapsInnerLinksAndKeepsOuterOnes) {
    Build(R"({"components": {"Witness": {}}, "children": {
        "A": {"components": {"Witness": {"friend": "B"}}, "children": {"B": {"components": {"Witness": {"friend": "/"}}}}}}})");
    const Witness* copy = Copy(Find<Witness>("A"));
    // The link to B lay within the copied tree, so it now leads to the copy's own child. B's link
    // to the root led outside and still does.
    EXPECT_EQ(copy->friend_->Object().Parent(), &copy->Object());
    EXPECT_EQ(copy->friend_->friend_, &Find<Witness>());
}

TEST_F(SceneTest, ReparentingKeepsThePoseUnderAMirrorAndSurvivesAScaleOfZero) {
    Build(R"({"children": {"Mirror": {"position": [1, 2, 3], "angle": 30, "scale": [-2, 2]}, "Flat": {"scale": 0},
                           "Egg": {"position": [0.5, -1, 7], "angle": 50, "scale": 0.5}}})");
    Transform& egg = Find<Transform>("Egg");
    const Vec3 corner = egg.TransformPoint({1, 2, 0});
    egg.SetParent(&Find<Transform>("Mirror"));
    EXPECT_THAT(egg.TransformPoint({1, 2, 0}), IsNear(corner));
    EXPECT_NEAR(egg.Angle(), 50, 1e-3);

    // Nothing divided by a scale of zero stays finite, so the pose cannot be kept here; it only
    // must not turn into infinity or NaN, either of which would show in the length of the sum.
    egg.SetParent(&Find<Transform>("Flat"));
    EXPECT_TRUE(std::isfinite(glm::length(egg.LocalPosition() + egg.LocalScale())));
}

TEST_F(SceneTest, ARoutineStartsAtOnceNestsAndMayStopItself) {
    Build(R"({"components": {"Witness": {}}})");
    Witness& witness = Find<Witness>();
    Frames();
    TakeDiary();

    witness.StartRoutine("Count", witness.Count(0.5f));
    // 30 frames make up the half second: after 29 the inner pause still holds, and one more lets
    // the outer routine go on.
    Frames(29);
    EXPECT_THAT(TakeDiary(), ElementsAre("Root one"));
    Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("Root two"));

    witness.StartRoutine("Other", witness.Count(0.5f));
    witness.Object().SetActive(false);
    witness.StartRoutine("Other", witness.Count(0.5f));
    witness.Object().SetActive(true);
    Run(1);
    // The one line comes from the first start. Deactivation ends that routine for good, and the
    // one started while inactive does not run, not even after the object is active again.
    EXPECT_THAT(TakeDiary(), ElementsAre("Root one"));
}

TEST_F(SceneTest, ANameReachesEveryComponentThatHasIt) {
    // The part after # lets two components of one type sit under distinct JSON keys.
    SceneObject& root = Build(R"({"components": {"Witness": {}, "Witness#twin": {}}})");
    TakeDiary();
    root.Call("Wave");
    EXPECT_THAT(TakeDiary(), ElementsAre("Root waves", "Root waves"));
    root.Call("Bow");
    // An unknown name is reported as an error that mentions it, without throwing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bow")));
}

TEST_F(SceneTest, SubscribersMayChangeAndDieDuringACall) {
    auto first = std::make_unique<Tracked>();
    auto second = std::make_unique<Tracked>();
    std::string heard;
    Event<void(char)> event;
    event.Add(first.get(), [&](char letter) {
        // Frees the owner of a handler that is still to come in this call; that handler must be
        // skipped.
        second.reset();
        // The handler removes itself and then goes on using its captures, so the event has to keep
        // it alive until it returns.
        event.Remove(first.get());
        event.Add(first.get(), [&] { heard += '+'; });
        heard += letter;
    });
    event.Add(second.get(), [&] { heard += '!'; });
    event('a');
    event('b');
    // The handler added during 'a' waits for the next call, where it answers 'b' with '+'.
    EXPECT_EQ(heard, "a+");
}

TEST_F(SceneTest, AStallCountsAsOneShortFrameAndANewWorldStartsAfresh) {
    World::Current().Step(5);
    // A step of 5 seconds is cut to 0.1, so a stall does not make things leap.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    diary->push_back("old");
    Restart();
    EXPECT_THAT(*diary, IsEmpty());
}

}  // namespace
}  // namespace hayloft
