#pragma once

#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

class Shake_Position;

// Base of the critters that fly across, a little upward or downward. A tap turns one back; it cannot be thrown.
class Insects_Flyer : public Insects_Insect {
public:
    void Move(int dir);

protected:
    // The most by which one flight changes its height.
    explicit Insects_Flyer(float jitter) : _jitter(jitter) {}

    void Play_Virtual() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches&) override {}

private:
    void Fly();

    const float _jitter;
    int _dir = 1;
};

// A small flyer, which also bobs up and down.
class Insects_BobbingFlyer : public Insects_Flyer {
public:
    static void Describe(Type<Insects_BobbingFlyer>& type);

protected:
    Insects_BobbingFlyer();

    void Play_Virtual() override;
    void Hide_Virtual() override;

private:
    Ref<Shake_Position> _shakePosition;
};

// Each kind is a class of its own, since a row counts its critters by class.
class Insects_Insect_Bee : public Insects_BobbingFlyer {};
class Insects_Insect_Butterfly : public Insects_BobbingFlyer {};

class Insects_Insect_Bird : public Insects_Flyer {
public:
    Insects_Insect_Bird();
};

}  // namespace hayloft
