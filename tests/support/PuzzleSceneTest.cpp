#include "support/PuzzleSceneTest.h"

#include <regex>
#include <span>

#include "game/GameMainClass.h"
#include "platform/audio/AudioMixer.h"
#include "play/Levels.h"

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
    _finger += place - Held()->HitBounds().value().Center();
    Game().Slide(kFinger, _finger, kCarryTime);
}

void PuzzleSceneTest::Carry(std::string_view path, std::string_view onto) {
    Grab(path);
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

int PuzzleSceneTest::TimesHeard(SOUND_TYPE sound) const {
    const std::regex clip(fmt::format(".*/{}(_[0-9]+)?", EnumName(sound)));
    return static_cast<int>(
        std::ranges::count_if(std::span(StartedClips()).subspan(_forgottenSounds),
                              [&](const std::string& path) { return std::regex_match(path, clip); }));
}

void PuzzleSceneTest::ForgetSounds() {
    _forgottenSounds = StartedClips().size();
}

}  // namespace hayloft
