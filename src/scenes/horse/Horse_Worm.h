#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Object_Falling;

// Crawls across the view now and then, from each side in turn. The child can pick it up and throw it.
class Horse_Worm : public Puzzle_Object {
public:
    static void Describe(Type<Horse_Worm>& type);

    // Waits on the other side, and crosses after a pause.
    void Move();
    // Just outside the view, on the right (1) or the left (-1).
    Vec3 GetPos(int side) const;

protected:
    void init() override;
    void setCollect_InitComplete() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnMove_Start();
    void OnMove_Complete();

    Ref<Transform> _directionTransform;
    Ref<Object_Falling> _falling;
    // The side that this crossing starts from.
    int _dir = 1;
};

}  // namespace hayloft
