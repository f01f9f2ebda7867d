#pragma once

#include "scenes/chicken/Chicken_Girl.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;
class Puzzle_ObjectPlugin_Move;

// A hen that strolls about the yard, hops at a tap, and runs to peck for as long as she is owed grain.
class Chicken_Chicken : public Puzzle_Object, public IChicken_Girl {
public:
    static void Describe(Type<Chicken_Chicken>& type);

    // For a kind of hen that picks her own places. None of ours does.
    virtual float GetMovePos() { return 0; }
    virtual float GetFeedPos() { return 0; }
    void SetFeed() override;

    // Sets off after the delay, or after a random pause when that is negative. A hungry hen does not wait.
    void SetMove(float delay = -1);

protected:
    void init() override;
    void onTouch_Down(const Touches&) override;
    void SetRange(float from, float to);

    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;

private:
    void OnMove_Start();
    // Plays "walk" as fast as she covers the ground, up to a brisk step when she hurries, and all else at its own pace.
    void OnAnimation_Start();
    void OnMove_Complete();
    void OnJump_Complete();
    void OnEat_Complete();

    float _speedWalk = 0.113f;
    float _speedFeed = 0.5f;
    // How far "walk" carries her in a second at a scale of 1, and how fast it plays for the move in hand.
    float _strideSpeed = 0.112f;
    float _pace = 1;
    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
    // In portions: the most that she can be owed, what she is owed, and what one throw adds.
    int _feedMax = 9;
    int _feedCur = 0;
    int _feedSteep = 3;
};

}  // namespace hayloft
