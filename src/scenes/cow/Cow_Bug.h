#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Move;
class Shake_Position;

// The beetle on the path. A tap makes it hop and then run to another spot.
class Cow_Bug : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Bug>& type);

    void Move();

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    void OnJump_Complete();

    Ref<Shake_Position> _shakePosition;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
    Vec2 _moveBorder{0};
    float _mindist = 0;
};

}  // namespace hayloft
