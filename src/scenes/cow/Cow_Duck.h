#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

// Swims slowly to and fro between its end of the pool and the edge of the view.
class Cow_Duck : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Duck>& type);

    // One swim, which the next follows.
    void Move(float delay);

protected:
    void setCollect_InitComplete() override;
    void onTouch_Down(const Touches& touches) override;

private:
    void OnMove_Start();
    void OnMove_Update(float t);
    void OnMove_Complete();

    Ref<Transform> _scaleContainer;
    Vec2 _posRange{0};
    float _mindist = 0;
    float _posFrom = 0;
    float _posTo = 0;
};

}  // namespace hayloft
