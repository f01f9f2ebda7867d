#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"

namespace hayloft {

class Puzzle_ObjectPlugin_SkeletonAnim;

// Walks an animal to and fro along x, with a rest after each walk. A member of that animal's class:
//     Wander _wander{{.speed = 0.1f, .pauses = {2, 5}}};
class Wander : public Tracked {
public:
    struct Gait {
        float speed = 0;
        Vec2 pauses{0};
        std::string key = "walk";
    };

    explicit Wander(Gait gait) : _gait(std::move(gait)) {}

    // From the walker's `init`. Each walk covers at least the range's width divided by `mindistk`.
    void Init(const Puzzle_Object& walker, Vec2 rangeX, float mindistk = 4);
    // Sets off after the delay, or after a random pause when that is negative, and goes on until stopped.
    void SetMove(float delay = -1);
    void Stop() { _move->Stop(); }

private:
    void OnMove_Start();
    void OnMove_Complete();

    Gait _gait;
    Ref<Puzzle_ObjectPlugin_Move> _move;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _puppet;
};

}  // namespace hayloft
