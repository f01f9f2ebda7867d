/*
 * Reads a small drawing with its animations into a rig, poses it and checks where the eyes end up.
 * Read writes the animation file beside the drawing first, as each test brings its own. The eyes
 * hang from the body, so their place shows the body's turns and moves as well as their own picture
 * track. The other tests check that faulty input is refused, and that the message names the place.
 */
#include "bake/drawing/RigReader.h"

#include "BakeFixture.h"
#include "platform/skeleton/Pose.h"
#include "platform/skeleton/RigFile.h"

namespace hayloft {
namespace {

class RigReaderTest : public BakeFixture {
protected:
    RigReaderTest() {
        // At 500 units to a world unit with y upward, the body's pivot rests at (0, 0.5) and the
        // eyes' at (0, 1). The eyes come before their parent here, so the reader cannot count on
        // parents being first.
        Draw("hen", R"(<g id="eyes" data-pivot="0 -500" data-parent="body">
                         <circle data-picture="open" r="9"/><circle data-picture="closed" r="3"/></g>
                       <g id="body" data-pivot="0 -250"><circle r="99"/></g>)");
        // Shared motions may name what a drawing lacks: the hen has no tail and no "happy"
        // picture, yet both motions must work on it. The same names in its own animations are
        // faults.
        Write("shared/motions/bob.json", R"({"body": {"move": [[0.5, 0, -100, "linear"], [1, 0, 0, "linear"]]},
                                             "eyes": {"picture": [[0.5, "closed"]]}, "events": [[0.5, "top"]],
                                             "tail": {"turn": {"wave": 9}}})");
        Write("shared/motions/smile.json", R"({"eyes": {"picture": [[0, "happy"]]}})");
    }

    Rig Read(std::string_view animations) {
        Write("hen.anim.json", animations);
        return ReadRig(Drawing(_content / "hen.svg", _content / "shared"), _content / "shared");
    }

    static PlacedBone EyesAt(const Rig& rig, std::string_view animation, float time) {
        Pose pose;
        pose.SetToRest(rig);
        pose.Apply(*rig.FindAnimation(animation), time);
        std::vector<PlacedBone> placed;
        pose.Place(rig, placed);
        return placed[rig.FindBone("eyes")];
    }
};

TEST_F(RigReaderTest, PosesFollowKeysWavesAndMotions) {
    // The rig goes through its file format and back, so the cases below check that too.
    const Rig rig = rig_file::Decode(rig_file::Encode(Read(R"({
        "tip":   {"length": 2, "body": {"turn": [[1, 90]]}},
        "slide": {"like": "tip", "length": 1, "body": {"move": [[0.5, 500, 0, "step"]]}},
        "sway":  {"length": 4, "root": {"move": {"wave": [50, 0], "cycles": 2}}},
        "bob":   {"length": 4, "with": ["smile", {"motion": "bob", "repeat": 2, "strength": 0.5}],
                  "body": {"move": [[0, 0, -50]]}},
        "stare": {"length": 1, "with": ["bob"], "eyes": {"picture": [[0.75, null]]}},
        "late":  {"length": 1, "with": [{"motion": "bob", "during": [0.5, 1]}]}})")));
    // Key times are shares of the length. "tip" at 0.5 of 2 seconds is a quarter through; easing
    // makes that 0.146 of 90 degrees, about 13, which swings the eyes to 0.5 * sin 13 = 0.114.
    // "bob" at 0.5 of 4 seconds is a quarter through its first repeat: half of the 100 rise, at
    // half strength, gives 25, its own move adds 50, and 75 / 500 = 0.15. "stare" has a picture
    // track of its own, which replaces the motion's, so the eyes are not closed at 0.6.
    const struct {
        const char* animation;
        float time, x, y;
        int picture;
    } cases[] = {
        {"tip", 0, 0, 1, 0},
        {"tip", 0.5f, 0.114f, 0.987f, 0},
        {"tip", 2, 0.5f, 0.5f, 0},
        {"slide", 1, 1.5f, 0.5f, 0},
        {"slide", 0.499f, 0.353f, 0.854f, 0},
        {"sway", 1.5f, -0.1f, 1, 0},
        {"bob", 0.5f, 0, 1.15f, 0},
        {"bob", 3.5f, 0, 1.15f, 1},
        {"stare", 0.6f, 0, 1.16f, 0},
        {"stare", 1, 0, 1, kNoPicture},
        {"late", 0.25f, 0, 1, 0},
        {"late", 0.8f, 0, 1.16f, 1},
    };
    for (const auto& [animation, time, x, y, picture] : cases) {
        SCOPED_TRACE(testing::Message() << animation << " at " << time);
        const PlacedBone eyes = EyesAt(rig, animation, time);
        // The matrix's third column holds the bone's place.
        EXPECT_NEAR(eyes.matrix[2].x, x, 0.002);
        EXPECT_NEAR(eyes.matrix[2].y, y, 0.002);
        EXPECT_EQ(eyes.picture, picture);
    }
    // The motion's event at half its time comes once in each repeat of 2 seconds, and so at 1 and
    // 3.
    EXPECT_THAT(rig.FindAnimation("bob")->events,
                testing::ElementsAre(testing::FieldsAre(1, "top"), testing::FieldsAre(3, "top")));
}

TEST_F(RigReaderTest, FaultsNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("body": {})", "it needs a \"length\""},
        {R"("length": 1, "wing": {})", "part \"wing\": the drawing has no such part"},
        {R"("length": 1, "body": {"spin": []})", "part \"body\": spin: a track is"},
        {R"("length": 1, "body": {"move": [[0, 1]]})", "part \"body\": move: the key [0,1] is not [t, x, y]"},
        {R"("length": 2, "body": {"turn": [[2, 1]]})", "part \"body\": turn: the time 2 is not from 0 to 1"},
        {R"("length": 1, "eyes": {"picture": [[0, "happy"]]})", "part \"eyes\": picture: no picture \"happy\""},
        {R"("length": 1, "with": ["moonwalk"])", "motion \"moonwalk\": cannot read"},
        {R"("like": "tap")", "it is like itself"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Read("{\"tap\": {" + fault.first + "}}"); },
                    FailsWith("hen.anim.json: animation \"tap\": " + fault.second));
    }
    // From here the animations are empty, so the fault can only be the drawing's: first two parts
    // that are each other's parent, then a reference to nothing.
    Draw("hen", R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)");
    EXPECT_THAT([&] { Read("{}"); }, FailsWith("follows itself"));
    Draw("hen", R"(<use href="#nest"/>)");
    EXPECT_THAT([&] { Read("{}"); }, FailsWith("hen.svg: nothing has the id \"nest\""));
}

TEST_F(RigReaderTest, ARigThatPointsOutsideItselfIsRefused) {
    std::string bytes = rig_file::Encode(Read("{}"));
    // std::size counts the literal's closing zero, so this changes the second byte after the name,
    // not the first. The offset depends on how Encode lays out the list.
    bytes[bytes.find("drawOrder") + std::size("drawOrder")] = 99;
    EXPECT_ANY_THROW(rig_file::Decode(bytes));
}

}  // namespace
}  // namespace hayloft
