#pragma once

#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

class Puzzle_ObjectPlugin_SkeletonSkins;

// The beetle, which crosses in another colour each time.
class Insects_Insect_Bug : public Insects_Insect {
public:
    void Move(int dir);

protected:
    void Init_Virtual() override;
    void Play_Virtual() override;

private:
    Ref<Puzzle_ObjectPlugin_SkeletonSkins> _pluginSkeletonSkins;
};

}  // namespace hayloft
