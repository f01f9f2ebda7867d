#pragma once

#include <array>
#include <optional>

#include "platform/core/RandomGenerator.h"
#include "platform/system/Input.h"
#include "play/Player.h"

namespace hayloft {

// Small hands at their worst: up to ten fingers that tap, hold, flick, drag things onto other things and rest, while
// the game loses focus now and then. They follow the run's seed, and keep off Back and Next.
class Monkey {
public:
    explicit Monkey(Player& player) : _player(player), _random(player.Options().seed) {}

    // Ends with every finger up.
    void Play(float seconds);

private:
    // A finger travels in a straight line, lingers where it arrives, and lifts.
    struct Gesture {
        Vec2 from;
        Vec2 to;
        float travelTime = 0;
        float lingerTime = 0;
        float age = 0;
    };

    void Begin(int finger);
    void Continue(int finger);
    void Lift(int finger);
    void LiftAll();
    void LoseFocus();
    Gesture Invent(Vec2 from);
    bool Happens(float timesASecond);
    Vec2 PlaceIn(const Rect& area);
    Vec2 PlaceOnOneOf(const std::vector<Rect>& areas);

    Player& _player;
    RandomGenerator _random;
    std::array<std::optional<Gesture>, Input::kMostFingers> _gestures;
};

}  // namespace hayloft
