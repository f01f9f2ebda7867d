/*
 * Sets up the world and its services from the options, opens a screen and then advances the game
 * one fixed step at a time. The gestures come down to Down, Move and Up, with a Frame between them
 * so that the game sees each change. The map of fingers holds the last place of each finger that
 * is down, in world units; ToScreen turns it into pixels on the way to Input.
 */
#include "play/Player.h"

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "game/ConfigGames.h"
#include "game/LevelManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Resources.h"
#include "platform/system/Application.h"
#include "platform/system/Input.h"
#include "platform/system/Preferences.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

// A name that does not parse becomes EXIT, so that one check against the sequence turns away both
// misspelt and unplayable levels. Menu is let through by itself.
void ChooseLevel(SceneObject& start, const std::string& name) {
    const LEVEL_TYPE level = ParseEnum<LEVEL_TYPE>(name).value_or(LEVEL_TYPE::EXIT);
    if (level != LEVEL_TYPE::Menu && std::ranges::count(ConfigGames::_levelsSequence, level) == 0) {
        throw std::invalid_argument(fmt::format("unknown level \"{}\"", name));
    }
    const std::vector<LevelManager*> loaders = start.GetComponentsInChildren<LevelManager>();
    if (loaders.empty()) throw std::invalid_argument("a screen without a loader cannot open a level");
    loaders.front()->SetLevelAwake(level);
}

}  // namespace

Player::Player(PlayOptions options) : _options(std::move(options)), _world(_options.seed) {
    // With an inset of 80 in a window of 1280 by 720, the second area runs from x = 80 to 1280 at
    // full height.
    World::Provide(std::make_unique<Screen>(_options.size, Rect::Between(Vec2(_options.inset, 0), _options.size)));
    World::Provide(
        std::make_unique<Application>(Application::Device{.language = _options.language, .package = _options.package}));
    if (!_options.preferences.empty()) World::Provide(std::make_unique<Preferences>(_options.preferences));
    if (!_options.content.empty()) {
        World::Provide(std::make_unique<Resources>(_options.content, ProgramFolder() / "content"));
    }
    // Opened by the first frame with a sound.
    if (_options.speakers) AudioMixer::ProvideSpeakers(_options.speakers());
    RegisterGameTypes();
    Launch();
}

void Player::Launch() {
    SceneObject* start = LoadScreenTemplate(_options.screen.empty() ? kStartScene : _options.screen);
    if (!start) throw StepFailure("the game cannot start");
    // Chosen while the screen is not yet activated, so that its loader has the level by then.
    if (!_options.level.empty()) ChooseLevel(*start, _options.level);
    start->SetActive(true);
}

void Player::Frame() {
    // After a quit neither the step nor the watcher runs, yet Wait still counts its frames down
    // and returns.
    if (Application::IsQuitting()) return;
    Step();
    _watcher();
}

void Player::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

void Player::WaitUntil(const Callback<bool()>& holds, std::string_view what, float seconds) {
    // Tested before the first frame, so what holds already costs none, and once more after the
    // last. The time is the game's: 30 s at 60 fps are 1800 frames, however long they take.
    for (int frames = FramesIn(seconds); !holds(); --frames) {
        if (frames <= 0) throw StepFailure(fmt::format("waited {} s in vain for {}", seconds, what));
        Frame();
    }
}

void Player::Down(int finger, Vec2 place) {
    if (!_fingers.emplace(finger, place).second) throw StepFailure(fmt::format("finger {} is down already", finger));
    World::Get<Input>().Press(finger, ToScreen(place));
}

void Player::Move(int finger, Vec2 place) {
    PlaceOf(finger) = place;
    World::Get<Input>().Move(finger, ToScreen(place));
}

void Player::Up(int finger) {
    // Released before it is forgotten, as PlaceOf throws for a finger that is not in the map.
    World::Get<Input>().Release(finger, ToScreen(PlaceOf(finger)));
    _fingers.erase(finger);
}

void Player::Tap(Vec2 place) {
    Drag(place, place, 0);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    const int finger = FreeFinger();
    Down(finger, from);
    Frame();
    // A tap skips this and takes two frames, one with the finger down and one after it lifts.
    if (to != from || seconds > 0) Slide(finger, to, seconds);
    Up(finger);
    Frame();
}

void Player::Slide(int finger, Vec2 to, float seconds) {
    // A copy, since each Move overwrites the finger's entry. Half a second at 60 fps makes 30
    // moves, the last exactly at the goal.
    const Vec2 from = PlaceOf(finger);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Move(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
}

int Player::FreeFinger() const {
    // The lowest free number: with 0 and 2 down, it is 1.
    int finger = 0;
    while (IsDown(finger)) ++finger;
    return finger;
}

int Player::FramesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds * static_cast<float>(_options.fps)));
}

// Every screen's view is two units high around the origin.
Rect Player::View() {
    return Rect::Around(Vec2(0), Vec2(Screen::Size()) * (2.0f / static_cast<float>(Screen::Height())));
}

Vec2 Player::ToScreen(Vec2 place) {
    const Vec2 half = Vec2(Screen::Size()) / 2.0f;
    // Both axes scale by half the height, so units stay square: at 1280 by 720, (1, 0.5) becomes
    // (1000, 540).
    return half + place * half.y;
}

Vec2& Player::PlaceOf(int finger) {
    // Checked first, because the map's operator[] would add a missing finger.
    if (!IsDown(finger)) throw StepFailure(fmt::format("finger {} is not down", finger));
    return _fingers[finger];
}

}  // namespace hayloft
