#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Move;

// Crawls about the right half of the garden. A tap sends it into its shell, and further taps keep it there.
class Veggies_Snail : public Puzzle_Object {
public:
    void Move(float delay);
    // An x to crawl to.
    float GetPos() const;

protected:
    void init() override;
    void setCollect_InitComplete() override { OnMove_Complete(); }
    void onTouch_Down(const Touches& touches) override;

private:
    void OnMove_Start();
    void OnMove_Complete();
    void SetHideWait();
    Routine OnHide_Wait(float delay);
    void OnShow_Complete();

    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
    Vec2 _moveRange{0};
    // The shortest crawl.
    float _mindist = 0;
    bool _isHide = false;
};

}  // namespace hayloft
