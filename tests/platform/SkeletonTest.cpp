/*
 * Plays the puppet bundle's doll and checks the order of its notifications, the place of its hand
 * bone, its bounds and its follower after set amounts of game time. The fixture puts three signals
 * into one list, so a test moves time on with Run() or Frames() and compares that list as a
 * sequence. Reading the list empties it, so a check covers what was heard since the one before.
 */
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public WorldTest, public Tracked {
protected:
    SkeletonTest() {
        UseBundle("puppet");
        Build(R"({"components": {"SkeletonAnimation": {"skeleton": "puppet/doll"}},
                  "children": {"Comb": {"z": -1, "components": {"BoneFollower": {"puppet": "..", "bone": "hand"}}}}})");
        _doll = &Find<SkeletonAnimation>();
        // A plus marks a start, a minus a completion and a bare name an event inside the
        // animation, so one list keeps the order across all three signals.
        _doll->Started.Add(this, [this](const TrackEntryPtr& entry) { _heard.push_back("+" + entry->Name()); });
        _doll->Completed.Add(this, [this](const TrackEntryPtr& entry) { _heard.push_back("-" + entry->Name()); });
        _doll->CustomEvent.Add(
            this, [this](const TrackEntryPtr&, const AnimationEvent& event) { _heard.push_back(event.name); });
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
    // The result is dereferenced unchecked, so the doll must have skeleton data with this bone
    // when it is called.
    Vec2 Hand() const { return _doll->BoneToLocal("hand")->origin; }

    Ref<SkeletonAnimation> _doll;
    std::vector<std::string> _heard;
};

TEST_F(SkeletonTest, QueuedEntriesFollowInTurnAndTheLastHoldsItsPose) {
    _doll->AddAnimation("hop", true);
    EXPECT_THAT(Heard(), ElementsAre("+hop"));
    Run(0.6f);
    _doll->AddAnimation("point", false);
    Run(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("-hop"));
    // The loop is 0.9 seconds in. Its next completion lets the queued entry in, which lasts one
    // second and so is done by 2.0 seconds.
    Run(1.1f);
    EXPECT_THAT(Heard(), ElementsAre("-hop", "+point", "begin", "half", "end", "-point"));
    Run(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Hand(), IsNear(Vec2(0, 1)));

    const TrackEntryPtr finished = _doll->Current();
    // The held entry has nothing left to play, so the new one starts at once, without a frame.
    _doll->AddAnimation("hop", false);
    EXPECT_THAT(Heard(), ElementsAre("+hop"));
    EXPECT_EQ(finished->AnimationEnd() - finished->AnimationStart(), 1);
}

TEST_F(SkeletonTest, PlayingFromANotificationIsReportedAfterItAndReplacesTheRest) {
    // The fixture's subscriber notes "end" before this one runs. The start of hop is reported once
    // this handler has returned, and neither the completion of point nor the queued idle is heard.
    _doll->CustomEvent.Add(this, [this](const TrackEntryPtr&, const AnimationEvent& event) {
        if (event.name != "end") return;
        _doll->SetAnimation("hop", false);
        _heard.push_back("returned");
    });
    _doll->SetAnimation("point", false);
    _doll->AddAnimation("idle", true);
    Run(3);
    EXPECT_THAT(Heard(), ElementsAre("+point", "begin", "half", "end", "returned", "+hop", "-hop"));
}

TEST_F(SkeletonTest, FadesFromWhatWasLastSeenEvenAcrossAStop) {
    _doll->SetAnimation("point", false);
    Run(1);
    _doll->ClearTrack();
    EXPECT_THAT(Hand(), IsNear(Vec2(0, 1)));
    _doll->SetToSetupPose();
    EXPECT_THAT(Hand(), IsNear(Vec2(0.5f, 0.5f)));
    // No frame has run since the setup pose was set, so the fade starts from (0, 1), where the
    // hand was last shown.
    _doll->SetAnimation("hop", false);
    Frames();
    EXPECT_THAT(Hand(), IsNear(Vec2(0, 1), 0.1f));
    Run(0.5f);
    EXPECT_THAT(Hand(), IsNear(Vec2(0.5f, 0.5f)));
}

TEST_F(SkeletonTest, BoundsAndFollowersKeepUpWithThePose) {
    EXPECT_THAT(_doll->LocalBounds().Max(), IsNear(Vec2(0.5f, 1), 0.01f));
    _doll->GetTransform().SetLocalScaleXY({-2, 2});
    _doll->SetTimeScale(0.5f);
    _doll->SetAnimation("point", false);
    Run(1.2f);
    // The flag has come out.
    EXPECT_NEAR(_doll->Bounds().x, -2, 0.02);
    const Transform& comb = Find("Comb").GetTransform();
    // At half speed, 1.2 seconds play 0.6 of a second, and the hand has turned 0.6 * 90 = 54
    // degrees around (0, 0.5) at a radius of 0.5. The scale of (-2, 2) doubles that and mirrors x.
    EXPECT_THAT(comb.Position(), IsNear(Vec3(-std::cos(Radians(54)), 1 + std::sin(Radians(54)), -1)));
    EXPECT_NEAR(comb.Angle(), 360 - 54, 0.1);
}

TEST_F(SkeletonTest, NewDataEmptiesTheTrackAndKeepsSubscribers) {
    const Asset<SkeletonData> data = _doll->Data();
    _doll->SetAnimation("point", false);
    Run(0.75f);
    _doll->SetData(nullptr);
    // Longer than the quarter of a second that was left of point, yet neither its end nor its
    // completion is heard.
    Run(1);
    EXPECT_EQ(_doll->LocalBounds(), Rect{});
    _doll->SetData(data);
    EXPECT_THAT(Hand(), IsNear(Vec2(0.5f, 0.5f)));
    _doll->SetAnimation("hop", false);
    EXPECT_THAT(Heard(), ElementsAre("+point", "begin", "half", "+hop"));
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatChangeNothing) {
    _doll->SetAnimation("hop", true);
    _doll->SetSkin("blue");
    _doll->SetAnimation("fly", true);
    _doll->SetSkin("green");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"fly\""), HasSubstr("\"green\"")));
    EXPECT_EQ(_doll->Current()->Name(), "hop");
    EXPECT_EQ(_doll->Skin(), "blue");
    // The setters log an error and keep what was there; building a component from a wrong name
    // throws instead.
    for (const std::string fields : {R"("skeleton": "puppet/cow")", R"("skeleton": "puppet/doll", "skin": "pink")",
                                     R"("skeleton": "puppet/doll", "animation": "fly")"}) {
        EXPECT_THAT([&] { Build(R"({"components": {"SkeletonAnimation": {)" + fields + "}}}"); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("unknown")));
    }
}

TEST_F(SkeletonTest, TwinsIdleOutOfStep) {
    const auto idler = [this] {
        return Build(R"({"components": {"SkeletonAnimation": {"skeleton": "puppet/doll", "animation": "idle"}}})")
            .GetComponent<SkeletonAnimation>();
    };
    const SkeletonAnimation* first = idler();
    const SkeletonAnimation* second = idler();
    Frames();
    EXPECT_GT(std::abs(first->Current()->AnimationTime() - second->Current()->AnimationTime()), 0.05);
}

}  // namespace
}  // namespace hayloft
