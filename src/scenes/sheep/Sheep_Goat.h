#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/sheep/ISheep_Scissors.h"

namespace hayloft {

// The flower in the goat's mouth. Once it has dropped, the child can give it back.
class Sheep_GoatFlower : public Puzzle_Object {
public:
    static void Describe(Type<Sheep_GoatFlower>& type);

    // Does nothing unless the goat has it.
    void Fall();
    // Shows it as worn, or as fallen.
    void SetContainer(bool isCollect);

protected:
    void setCollect_Complete() override { Wear(); }
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void Wear();
    void OnFall_Complete();

    Ref<SceneObject> _containerCollect;
    Ref<SceneObject> _containerFall;
    // From the drop until it is worn again.
    bool _isFalling = false;
};

// A tap or a snip startles it into dropping its flower.
class Sheep_Goat : public Puzzle_Object, public ISheep_Scissors {
public:
    static void Describe(Type<Sheep_Goat>& type);

    void OnScissors_Update(Vec3 scissorsPoint) override;

protected:
    void onTouch_Down(const Touches&) override { DropFlower(); }

private:
    void DropFlower();

    Ref<Sheep_GoatFlower> _goatFlower;
};

}  // namespace hayloft
