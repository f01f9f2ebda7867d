/*
 * Turns object paths into touches on a running puzzle scene and reads back what they did. A single
 * finger, whose place is remembered, presses, slides and lifts, so a carry has to follow a grab
 * and end in a release. Sounds are counted from a mark in the mixer's list of started clips, which
 * ForgetSounds moves to the end.
 */
#include "support/PuzzleSceneTest.h"

#include <regex>
#include <span>

#include "game/GameMainClass.h"
#include "platform/audio/AudioMixer.h"
#include "play/Levels.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {
namespace {

constexpr float kSettleTime = 2;
constexpr float kLiftTime = 0.3f;
constexpr float kCarryTime = 0.4f;

const std::vector<std::string>& StartedClips() {
    return World::Get<AudioMixer>().StartedClips();
}

}  // namespace

void PuzzleSceneTest::Open(LEVEL_TYPE level, IntVec2 size, std::uint32_t seed) {
    Launch({.level = std::string(EnumName(level)), .size = size, .seed = seed});
    WaitForLevel(Game(), level);
    ForgetSounds();
}

void PuzzleSceneTest::OpenSolved(LEVEL_TYPE level, IntVec2 size, std::uint32_t seed) {
    Open(level, size, seed);
    Do("solve");
    Wait(kSettleTime);
    ForgetSounds();
}

SceneObject& PuzzleSceneTest::Find(std::string_view path) {
    return ResolvePath(GameMainClass::instance->Object(), path);
}

Vec2 PuzzleSceneTest::CenterOf(std::string_view path) {
    return Find<TouchObject>(path).HitBounds().value().Center();
}

void PuzzleSceneTest::GrabAt(Vec2 place) {
    _finger = place;
    Game().Down(kFinger, _finger);
    Wait(kLiftTime);
}

void PuzzleSceneTest::CarryTo(Vec2 place) {
    if (!Held()) throw StepFailure("the finger holds nothing");
    // The finger moves by what the thing's centre lacks, as it may hold the thing off centre: with
    // the finger at 3, the centre at 2 and the place at 5, it goes to 6.
    _finger += place - Held()->HitBounds().value().Center();
    Game().Slide(kFinger, _finger, kCarryTime);
}

void PuzzleSceneTest::Carry(std::string_view path, std::string_view onto) {
    Grab(path);
    // The target's position is read once, after the lift, so a target that moves during the slide
    // is not followed.
    CarryTo(PositionOf(onto));
}

void PuzzleSceneTest::Release() {
    Game().Up(kFinger);
    Game().Frame();
}

TouchObject* PuzzleSceneTest::Held() {
    for (TouchObject* thing : All<TouchObject>()) {
        if (thing->IsCanMove() && !thing->GetTouchesFingerID().empty()) return thing;
    }
    return nullptr;
}

std::vector<PuzzleSceneTest::WalkStep> PuzzleSceneTest::WatchWalk(std::string_view walker, int steps,
                                                                  const std::function<void(int)>& before) {
    constexpr float kStep = 0.1f;
    const auto& puppet = Find<Puzzle_ObjectPlugin_SkeletonAnim>(walker);
    std::vector<WalkStep> walked;
    for (int step = 0; step < steps; ++step) {
        before(step);
        const float x = PositionOf(walker).x;
        const float pace = puppet.Skeleton().TimeScale();
        const bool wasWalking = puppet.GetPlayKey() == "walk";
        Wait(kStep);
        // A step in which the walk began, ended or changed pace would pair its distance with the
        // wrong pace. It is dropped, so the result can be shorter than `steps`.
        if (!wasWalking || puppet.GetPlayKey() != "walk" || puppet.Skeleton().TimeScale() != pace) continue;
        walked.push_back({.speed = std::abs(PositionOf(walker).x - x) / kStep, .pace = pace});
    }
    return walked;
}

void PuzzleSceneTest::ExpectStridesKeepToTheGround(const std::vector<WalkStep>& walked, float hurried) {
    constexpr float kBriskest = 2;
    std::vector<float> strides;
    float strollPace = 0;
    for (const WalkStep& step : walked) {
        if (step.speed > hurried) continue;
        // Speed over pace is the ground per cycle: 0.5 at pace 1 and 0.6 at pace 1.2 are the same
        // stride.
        strides.push_back(step.speed / step.pace);
        strollPace = std::max(strollPace, step.pace);
    }
    // Stops here when no step was slow enough, since front() below needs one.
    ASSERT_THAT(strides, testing::Not(testing::IsEmpty()));
    for (const float stride : strides) EXPECT_NEAR(stride, strides.front(), 0.05f * strides.front());
    const auto hurries = std::ranges::count_if(walked, [&](const WalkStep& step) { return step.speed > hurried; });
    EXPECT_GT(hurries, 0);
    for (const WalkStep& step : walked) {
        if (step.speed <= hurried) continue;
        EXPECT_GT(step.pace, strollPace);
        EXPECT_LE(step.pace, kBriskest);
    }
}

int PuzzleSceneTest::TimesHeard(SOUND_TYPE sound) const {
    // The whole path has to match, so "Common_seed_2" counts as a variant of "Common_seed" while a
    // longer name that merely begins with it does not.
    const std::regex clip(fmt::format(".*/{}(_[0-9]+)?", EnumName(sound)));
    return static_cast<int>(
        std::ranges::count_if(std::span(StartedClips()).subspan(_forgottenSounds),
                              [&](const std::string& path) { return std::regex_match(path, clip); }));
}

void PuzzleSceneTest::ForgetSounds() {
    _forgottenSounds = StartedClips().size();
}

}  // namespace hayloft
