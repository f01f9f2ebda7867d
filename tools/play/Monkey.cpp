/*
 * Plays at random with up to ten fingers. For each frame, Play goes through the fingers: one with
 * a gesture carries on with it, and a free one may begin another, aimed at a touchable thing or
 * anywhere in the view. The gestures are kept per finger until Lift clears them, and the poses are
 * checked as the play goes on.
 */
#include "play/Monkey.h"

#include "motion/ObjectPosition.h"
#include "motion/ObjectSize.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/system/Application.h"
#include "play/Health.h"
#include "puzzle/panel/Puzzle_Point.h"
#include "touch/TouchController.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {
namespace {

// How often a second each of these comes about.
constexpr float kPressRate = 1.2f;
constexpr float kMoodChangeRate = 0.2f;
constexpr float kFocusLossRate = 0.05f;
constexpr float kCheckInterval = 1;
// A piece that is dropped within this of its place mostly snaps in.
constexpr Vec2 kNearAPlace{0.36f};
// Room for a button's overshoot.
constexpr float kButtonMargin = 0.1f;

std::vector<Rect> TouchableAreas() {
    std::vector<Rect> areas;
    for (const TouchObject* object : World::Get<Scene>().FindAll<TouchObject>()) {
        if (!TouchController::instance->CanBePressed(*object)) continue;
        if (const std::optional<Rect> area = object->HitBounds()) areas.push_back(*area);
    }
    return areas;
}

// Where a dragged thing may have an effect: on other things, mouths, drop zones and the pieces' places.
std::vector<Rect> Destinations() {
    std::vector<Rect> areas = TouchableAreas();
    for (const Collider2D* collider : World::Get<Scene>().FindAll<Collider2D>()) {
        if (collider->IsLive()) areas.push_back(collider->Bounds());
    }
    // Only places still without their piece count. The box is 0.36 wide, so a drop lands at most
    // 0.18 from the centre on either axis.
    for (const Puzzle_Point* point : World::Get<Scene>().FindAll<Puzzle_Point>()) {
        if (point->IsCollect() || !point->GetObjectSize()) continue;
        areas.push_back(Rect::Around(point->GetObjectSize()->GetObjectRect().Center(), kNearAPlace));
    }
    return areas;
}

// Where such a button is, or may be by the time the press is seen.
bool IsOnBackOrNext(Vec2 place) {
    // Goes by the place where the button is shown, not where it is now, as it may still be on its
    // way in. The margin is added on both sides: a width of 0.5 becomes 0.7.
    return std::ranges::any_of(World::Get<Scene>().FindAll<ButtonGeneral>(), [&](const ButtonGeneral* button) {
        const bool leaves = button->ButtonType() == BUTTONS_TYPE::Back || button->ButtonType() == BUTTONS_TYPE::Next;
        if (!leaves || !button->GetObjectSize()) return false;
        const Vec2 size = button->GetObjectSize()->Size() + 2 * kButtonMargin;
        return Rect::Around(button->GetObjectPosition()->ShowPos(), size).Contains(place);
    });
}

}  // namespace

void Monkey::Play(float seconds) {
    int fingersInUse = 1;
    for (int frames = _player.FramesIn(seconds); frames > 0; --frames) {
        // With all ten at work nothing would ever be carried far, so the number comes and goes.
        if (Happens(kMoodChangeRate)) fingersInUse = _random.Range(1, Input::kMostFingers + 1);
        if (Happens(kFocusLossRate)) LoseFocus();
        for (int finger = 0; finger < Input::kMostFingers; ++finger) {
            // A finger beyond fingersInUse still finishes its gesture but begins no other. One
            // that is down without a gesture is left alone.
            if (_gestures[finger]) {
                Continue(finger);
            } else if (finger < fingersInUse && !_player.IsDown(finger) && Happens(kPressRate)) {
                Begin(finger);
            }
        }
        _player.Frame();
        // The count runs down, so the check falls on multiples of a second's frames: at 60 frames
        // a second, with 120, 60 and so on left to play.
        if (frames % _player.FramesIn(kCheckInterval) == 0) CheckPoses();
    }
    LiftAll();
}

void Monkey::Begin(int finger) {
    const bool isAimed = _random.Range(0, 2) == 0;
    const Vec2 from = isAimed ? PlaceOnOneOf(TouchableAreas()) : PlaceIn(_player.View());
    // Only the start is tested, so a drag may still end on such a button. A press given up here
    // leaves the finger free to try again in a later frame.
    if (IsOnBackOrNext(from)) return;
    _gestures[finger] = Invent(from);
    _player.Down(finger, from);
}

Monkey::Gesture Monkey::Invent(Vec2 from) {
    enum Kind { tap, hold, flick, drag, rest };
    // Repeats set the odds: of 11 entries, 3 are taps and 4 are drags, so a drag comes about 4
    // times in 11.
    constexpr std::array kMix{tap, tap, tap, hold, flick, flick, drag, drag, drag, drag, rest};
    switch (kMix[_random.Range(0, static_cast<int>(kMix.size()))]) {
        case tap:
            return {from, from, 0, _random.Range(0.0f, 0.1f)};
        case hold:
            return {from, from, 0, _random.Range(0.3f, 1.5f)};
        case flick:
            return {from, PlaceIn(Rect::Around(from, Vec2(2))), _random.Range(0.05f, 0.2f), 0};
        case drag:
            return {from, PlaceOnOneOf(Destinations()), _random.Range(0.2f, 1.0f), _random.Range(0.0f, 3.0f)};
        case rest:
            break;
    }
    // A resting finger drifts at most 0.05 from its start on either axis, over 3 to 8 seconds.
    return {from, PlaceIn(Rect::Around(from, Vec2(0.1f))), _random.Range(3.0f, 8.0f), 0};
}

void Monkey::Continue(int finger) {
    Gesture& gesture = *_gestures[finger];
    // Tested before the age grows, and first in the frame after Begin, so even a tap of no length
    // is down for one frame.
    if (gesture.age >= gesture.travelTime + gesture.lingerTime) return Lift(finger);
    gesture.age += _player.FrameTime();
    // Taps and holds have no travel time, and the test keeps them from dividing by zero.
    if (gesture.travelTime > 0) _player.Move(finger, Lerp(gesture.from, gesture.to, gesture.age / gesture.travelTime));
}

void Monkey::Lift(int finger) {
    _gestures[finger].reset();
    _player.Up(finger);
}

void Monkey::LiftAll() {
    for (int finger = 0; finger < Input::kMostFingers; ++finger) {
        if (_gestures[finger]) Lift(finger);
    }
    // Lets the game see the fingers go up before anything else happens.
    _player.Frame();
}

void Monkey::LoseFocus() {
    Application::SetFocus(false);
    // The game runs a frame without focus while the fingers are still down, and LiftAll runs
    // another before focus returns. Play does not count these two frames.
    _player.Frame();
    LiftAll();
    Application::SetFocus(true);
}

bool Monkey::Happens(float timesASecond) {
    // Turns a rate into a chance per frame: 1.2 a second at 60 frames a second is 1.2 / 60 = 0.02.
    return _random.Range(0.0f, 1.0f) < timesASecond * _player.FrameTime();
}

// No finger gets beyond the screen's edge.
Vec2 Monkey::PlaceIn(const Rect& area) {
    const Vec2 place{_random.Range(area.x, area.Max().x), _random.Range(area.y, area.Max().y)};
    return glm::clamp(place, _player.View().Min(), _player.View().Max());
}

Vec2 Monkey::PlaceOnOneOf(const std::vector<Rect>& areas) {
    // With nothing to aim at, anywhere in the view will do.
    return PlaceIn(areas.empty() ? _player.View() : areas[_random.Range(0, static_cast<int>(areas.size()))]);
}

}  // namespace hayloft
