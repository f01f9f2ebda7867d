#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/World.h"

namespace hayloft {

struct PlayOptions {
    // A LEVEL_TYPE to open on, in place of the start scene's own choice.
    std::string level;
    // Of the window. The game's picture fills it from 4:3 up.
    IntVec2 size{1280, 720};
    // The width in pixels of a notch on the left.
    int inset = 0;
    int fps = 60;
    std::uint32_t seed = 1;
    std::string language = "en";
    // Without one, the preferences last for this run only.
    std::filesystem::path preferences;
    // Other baked content than the game's, and another screen of it to begin with than the start scene.
    std::filesystem::path content;
    std::string screen;
    // Levels are then fetched from this package, as on a phone.
    std::string package;
    // Opens the device that the game plays its sound on. Without one, the game is silent.
    std::function<std::unique_ptr<AudioDevice>()> speakers;
};

// A step that could not be done, and why.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the real game at a fixed step with no display, and plays it with fingers. Places are in world units.
class Player {
public:
    explicit Player(PlayOptions options);
    virtual ~Player() = default;

    const PlayOptions& Options() const { return _options; }
    float FrameTime() const { return 1.0f / static_cast<float>(_options.fps); }
    int FramesIn(float seconds) const;
    // What the screen shows of the world.
    static Rect View();

    // Nothing moves any more once the game has quit.
    void Frame();
    void Wait(float seconds);
    // Throws a StepFailure that names `what` when it does not come about in time.
    void WaitUntil(const Callback<bool()>& holds, std::string_view what, float seconds = 30);

    // The game sees these in its next frame.
    void Down(int finger, Vec2 place);
    void Move(int finger, Vec2 place);
    void Up(int finger);
    bool IsDown(int finger) const { return _fingers.contains(finger); }

    // Whole gestures, with a finger that is free.
    void Tap(Vec2 place);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Moves a finger that is down in a straight line.
    void Slide(int finger, Vec2 to, float seconds);
    int FreeFinger() const;

    // Called after every frame from now on, until replaced.
    void WatchFrames(Callback<void()> watcher) { _watcher = std::move(watcher); }

protected:
    // The game's own part of a frame.
    virtual void Step() { _world.Step(FrameTime()); }

private:
    void Launch();
    static Vec2 ToScreen(Vec2 place);
    Vec2& PlaceOf(int finger);

    PlayOptions _options;
    World _world;
    std::map<int, Vec2> _fingers;
    Callback<void()> _watcher;
};

}  // namespace hayloft
