/*
 * Plays short clips on a ball and reads its position and the callbacks' letters to tell what ran
 * and when. The player picks names from an Animator_Anim one after another and has the Animator
 * show them, while the cache swaps the Animator's clips for those in another folder. The ball's
 * rest position lies away from both clips' paths, so a pose that was restored can be told from one
 * that was animated.
 */
#include "common/Animator_Anim.h"
#include "common/Animator_Cache.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using LOOP_TYPE = Animator_Player::LOOP_TYPE;
using Names = Animator_Player::Names;

// In a second each, the clip "right" takes the ball from x = 0 to 1, and "up" from y = 0 to 1.
class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        AddFile("right.json", R"({"length": 1, "objects": {"Ball": {"position": [[0, 0, 0], [1, 1, 0]]}}})");
        AddFile("up.json", R"({"length": 1, "objects": {"Ball": {"position": [[0, 0, 0], [1, 0, 1]]}}})");
        BuildBall();
    }

    void BuildBall() {
        Build(R"({
            "components": {
                "Animator": {"clips": ["right", "up"], "floats": ["CycleOffset"], "offsetParameter": "CycleOffset"},
                "Animator_Player": {},
                "Animator_Cache": {"_path": "spare"}
            },
            "children": {"Ball": {"position": [5, 5]}}
        })");
        // The cache works on the clips of the animator given here, so this has to be repeated
        // whenever the objects are rebuilt.
        Find<Animator_Cache>().Init(&Find<Animator>());
    }

    Animator_Player& Player() { return Find<Animator_Player>(); }
    Vec2 Ball() { return Find<Transform>("Ball").LocalPosition(); }
    // The letters collect in one string, which shows the order and the number of calls together.
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(AnimatorTest, ClipsPlayInTurnAndAStopRestoresTheObjects) {
    // The unknown name is skipped without taking time, so the two clips last 2 seconds: "up" still
    // runs at 1.9 and the end is reported by 2.1.
    Player().Play(Note('s'), Note('c'), Names{"right", "unknown", "up"});
    EXPECT_THAT(Ball(), IsNear(Vec2(0))) << "no frame shows the rest pose first";
    Run(0.5f);
    EXPECT_THAT(Ball(), IsNear(Vec2(0.5f, 0)));
    Run(1.4f);
    EXPECT_EQ(Player().PlayAnimName(), "up");
    EXPECT_EQ(notes, "s");
    Run(0.2f);
    EXPECT_EQ(notes, "sc");
    EXPECT_THAT(Ball(), IsNear(Vec2(0, 1)));

    Player().Stop();
    Frames();
    EXPECT_THAT(Ball(), IsNear(Vec2(5, 5)));
    // Without arguments the player calls both earlier callbacks again, before a frame has passed.
    Player().Play();
    EXPECT_EQ(notes, "scsc");
}

TEST_F(AnimatorTest, SpeedAndOffsetShortenAClip) {
    // After the delay of 0.2 seconds, the offset leaves half of the clip, which takes 0.5 / 2 =
    // 0.25 seconds at double speed. The end is due at 0.45, between the checks at 0.4 and 0.5.
    Animator_Anim anim(0.2f, {"right"});
    anim.SetSpeed(2);
    anim.SetCycleOffsetRange(0.5f, 0.5f);
    Player().Play(nullptr, Note('c'), std::vector{anim});
    Run(0.15f);
    EXPECT_THAT(Ball(), IsNear(Vec2(5, 5)));
    Run(0.1f);
    EXPECT_GT(Ball().x, 0.5f);
    Run(0.15f);
    EXPECT_EQ(notes, "");
    Run(0.1f);
    EXPECT_EQ(notes, "c");
    EXPECT_THAT(Ball(), IsNear(Vec2(1, 0)));
}

TEST_F(AnimatorTest, LoopModesOrderTheNames) {
    // Nine requests are three passes over the names. Once an order without a loop is used up,
    // further requests add nothing to the string.
    const auto take = [](LOOP_TYPE loop) {
        Animator_Anim anim(loop, {"a", "b", "c"});
        std::string order;
        for (int i = 0; i < 9; ++i) order += anim.GetNext();
        return order;
    };
    EXPECT_EQ(take(LOOP_TYPE::none), "abc");
    EXPECT_EQ(take(LOOP_TYPE::loop), "abcabcabc");
    // The turning points are played twice, as each pass runs through all three names.
    EXPECT_EQ(take(LOOP_TYPE::pingpong), "abccbaabc");
    const std::string shuffled = take(LOOP_TYPE::random);
    EXPECT_NE(shuffled, "abcabcabc");
    // Shuffling works on whole passes: a name does not come again until the others have had their
    // turn.
    for (const int pass : {0, 3, 6})
        EXPECT_THAT(shuffled.substr(pass, 3), testing::UnorderedElementsAre('a', 'b', 'c'));
}

TEST_F(AnimatorTest, ALoopOverNamesWithoutClipsLetsFramesEnd) {
    // With no clip to spend time on, a loop that looks for the next playable name within one frame
    // would never leave it.
    Player().PlayLoop({"missing", "absent"});
    Frames(3);
    EXPECT_EQ(Player().PlayAnimName(), "absent");
}

TEST_F(AnimatorTest, TheCacheReplacesTheClipsThatItFindsAndLoadsEachOnce) {
    AddFile("spare/right.json", R"({"length": 2, "objects": {"Ball": {"position": [[0, -3, 0]]}}})");
    Find<Animator_Cache>().Cache(Note('1'));
    Frames();
    EXPECT_EQ(notes, "");
    Frames();
    // "right" has been loaded and "up" has been found missing, so this call has nothing to wait
    // for and reports at once.
    Find<Animator_Cache>().Cache(Note('2'));
    EXPECT_EQ(notes, "12");
    // The spare folder has no "up", so the animator keeps its own clip of 1 second.
    EXPECT_EQ(Player().GetAnimationLenght("up"), 1);
    Player().Play(Names{"right"});
    EXPECT_THAT(Ball(), IsNear(Vec2(-3, 0)));

    BuildBall();
    Find<Animator_Cache>().Cache(Note('3'));
    Frames();
    EXPECT_EQ(notes, "123") << "only the missing clip is looked for again";
    EXPECT_EQ(Player().GetAnimationLenght("right"), 2);
}

}  // namespace
}  // namespace hayloft
