#pragma once

#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Jump;

// Base of the animals that run across. A tap makes one hop and then run back; it cannot be thrown.
class Insects_Hopper : public Insects_Insect {
public:
    void Move(int dir);

protected:
    void Init_Virtual() override;
    void Play_Virtual() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches&) override {}

private:
    void OnJump_Complete();

    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
    int _dir = 1;
};

// The two hoppers differ only in their drawings and their places.
class Insects_Insect_Chick : public Insects_Hopper {};
class Insects_Insect_Hedgehog : public Insects_Hopper {};

}  // namespace hayloft
