#pragma once

#include "scenes/shared/PooledObject.h"

namespace hayloft {

class Chicken_Hay;
class Object_Falling;
class ObjectAnimator;
class ObjectAnimator_Path;
class ObjectPool;

// What an egg can be put into.
class IChicken_Egg {
public:
    virtual ~IChicken_Egg() = default;
    // The way in, or none when there is no room.
    virtual ObjectAnimator_Path* GetPath(Puzzle_Object* puzzleObject) = 0;
    virtual void OnAnimatorPath_Complete(ObjectAnimator_Path* path) = 0;
};

// An egg that is carried to the bucket or the hay. It can be dragged until it lies in the hay, where a tap hatches it.
class Chicken_Egg : public PooledObject {
public:
    static void Describe(Type<Chicken_Egg>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches&) override;
    void onTouch_UpUniversal(const Touches&) override;

private:
    void OnFalling_Complete();

    Ref<Chicken_Hay> _hay;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<Object_Falling> _falling;
    std::vector<std::string> _objectsTag;
};

// The hen on her basket, who hands the finger an egg.
class Chicken_ChickenEgg : public Puzzle_Object {
public:
    static void Describe(Type<Chicken_ChickenEgg>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolEgg;
};

}  // namespace hayloft
