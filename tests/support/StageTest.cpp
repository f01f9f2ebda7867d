/*
 * Builds a scene with two cameras and a touch dispatcher, then plays fingers on it through Input.
 * Each finger's last place is kept in world units, so that it can be slid onward or released from
 * where it is. Down, Move and Up only tell Input, while Slide, Tap and Drag also run frames. A
 * finger must be down before it is moved or lifted, since the map's at() throws for one that it
 * does not hold.
 */
#include "support/StageTest.h"

#include "platform/system/Application.h"

namespace hayloft {
namespace {

// Out of the way of those that a test numbers itself.
constexpr int kSpareFinger = 99;

}  // namespace

void StageTest::SetStage(bool isDesktop) {
    _fingers.clear();
    World::Provide(std::make_unique<Application>(Application::Device{.isDesktop = isDesktop}));
    Build(R"({
        "components": {
            "CameraController": {"_main": {"_camera": "Game"}, "_ui": {"_camera": "Interface"}, "_blur": "Game"},
            "TouchController": {},
            "TouchController_ObjectSort": {},
            "TouchObject_Velocity": {"velocityDircetionType": "xy", "timeCollect": 0.1, "isResetWhenStop": false}},
        "children": {
            "Game": {"z": -100, "components": {"Camera": {}, "Blur": {"enabled": false}}},
            "Interface": {"z": -100, "components": {"Camera": {"layers": ["UI"], "order": 1}}},
            "Cover": {"z": -100, "layer": "UI", "components": {"SpriteRenderer": {}, "CameraFadeController": {}}}}})")
        .SetName("Stage");
}

// Through the interface camera, so that a finger does not move with a view that scrolls.
Vec2 StageTest::ToScreen(Vec2 place) {
    return CameraController::instance->UI()->WorldToScreenPoint({place, 0});
}

void StageTest::Down(int finger, Vec2 place) {
    _fingers[finger] = place;
    World::Get<Input>().Press(finger, ToScreen(place));
}

void StageTest::Move(int finger, Vec2 place) {
    _fingers.at(finger) = place;
    World::Get<Input>().Move(finger, ToScreen(place));
}

void StageTest::Up(int finger) {
    World::Get<Input>().Release(finger, ToScreen(_fingers.at(finger)));
    _fingers.erase(finger);
}

void StageTest::Slide(int finger, Vec2 to, float seconds) {
    const Vec2 from = _fingers.at(finger);
    // At 60 frames a second, 0.2 seconds make 12 frames. A slide of no time still takes one, and
    // the last step has a share of exactly 1, which ends it on the target.
    const float frames = std::max(1.0f, std::round(seconds / kFrame));
    for (float frame = 1; frame <= frames; ++frame) {
        Move(finger, Lerp(from, to, frame / frames));
        Frames();
    }
}

void StageTest::Tap(Vec2 place) {
    Down(kSpareFinger, place);
    // No frame runs between press and release, so the next one meets both.
    Up(kSpareFinger);
    Frames(2);
}

void StageTest::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(kSpareFinger, from);
    Frames();
    Slide(kSpareFinger, to, seconds);
    Up(kSpareFinger);
    Frames();
}

}  // namespace hayloft
