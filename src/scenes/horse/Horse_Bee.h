#pragma once

#include "platform/core/Curve.h"
#include "scenes/horse/Horse_FlowersController.h"

namespace hayloft {

// Flies from flower to flower. A tap turns it round and sends it out of the view for a while.
class Horse_Bee : public Puzzle_Object {
public:
    static void Describe(Type<Horse_Bee>& type);

    // To a flower, if one is wanted and free, or else out of the view on the right (1) or the left (-1).
    void Move(int direction, float delay, float speed, bool toFlower);
    // The way to a flower is wavy. Gives the straight distance.
    float CreatePath(Vec2 target, bool toFlower);
    // A standing flower other than the present one, or none.
    Horse_Flower* GetFlower() const;

protected:
    void setCollect_Complete() override;
    void onTouch_Down(const Touches& touches) override;

private:
    void OnMove_Start();
    void OnMove_Update(float t);
    void OnFlower_Complete();
    void OnHide_Complete();

    Ref<Horse_FlowersController> _flowersController;
    Ref<Horse_Flower> _curFlower;
    Curve _movePathX;
    Curve _movePathY;
    // The side that it last flew toward.
    int _moveDirection = -1;
};

}  // namespace hayloft
