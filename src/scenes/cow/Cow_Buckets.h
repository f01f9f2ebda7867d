#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectPool;
class Puzzle_EatingPiece;
class Puzzle_EatingPiece_PluginProgress;

// A bucket that can be drunk from while the child carries it, and that goes back to its place when let go.
class Cow_DrinkBucket : public Puzzle_Object {
public:
    static void Describe(Type<Cow_DrinkBucket>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

    Ref<Puzzle_EatingPiece> _piece;
};

// Stands under the cow and catches her milk.
class Cow_MilkBucket : public Cow_DrinkBucket {
public:
    // The milk is lost unless the bucket stands in its place.
    void MilkAdd();
};

// Fills while it is held over the pool.
class Cow_WaterBucket : public Cow_DrinkBucket, public ITouchObject_Update {
public:
    static void Describe(Type<Cow_WaterBucket>& type);

    void OnTouch_DownMove_Update(TouchObject* touchObject, const Touches& touches) override;

protected:
    void init() override;

private:
    Ref<Transform> _wateringPoint;
    Ref<Puzzle_EatingPiece_PluginProgress> _pieceProgress;
};

// Hands a vegetable to every finger that presses it.
class Cow_VeggiesBucket : public Puzzle_Object {
public:
    static void Describe(Type<Cow_VeggiesBucket>& type);

    void Play() { SetTouchable(true); }

protected:
    void setCollect_Complete() override { SetTouchable(true); }
    void onPuzzlePlane_HideStart() override {}
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolVeggies;
};

}  // namespace hayloft
