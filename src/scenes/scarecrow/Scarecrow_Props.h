#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectPool;
class ParticleSystem;
class Shake_Rotation;

// Hands a seed to every finger that presses it.
class Scarecrow_Sunflower : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Sunflower>& type);

protected:
    void setCollect_InitComplete() override { SetTouchable(true); }
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolSeeds;
};

// Hay that sheds straws when it is put down or tapped.
class Scarecrow_Hay : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Hay>& type);

    void Play();

protected:
    void setCollect_InitComplete() override { SetTouchable(true); }
    void setCollect_Complete() override;
    void onTouch_Down(const Touches& touches) override;

private:
    std::vector<Ref<ParticleSystem>> _particlesSystem;
};

// The windmill, whose sails turn the other way after every tap.
class Scarecrow_Mill : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Mill>& type);

protected:
    void setCollect_Complete() override;
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<Shake_Rotation> _shakeRotation;
};

}  // namespace hayloft
