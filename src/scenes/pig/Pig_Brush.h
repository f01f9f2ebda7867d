#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ParticleSystem;
class Puzzle_ObjectPlugin_Collision;

// Scrubs the mud off every pig that it is dragged over: the faster the stroke, the more comes off.
class Pig_Brush : public Puzzle_Object {
public:
    static void Describe(Type<Pig_Brush>& type);

    // Lets the mud fly, or stops it.
    void SetCleaning(bool flag);

protected:
    void init() override;
    void onTouch_Down(const Touches&) override { _isTouchDown = true; }
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnFrame() override;

    Ref<ParticleSystem> _particleMud;
    Ref<Puzzle_ObjectPlugin_Collision> _pluginCollision;
    bool _isTouchDown = false;
    bool _isCleaning = false;
};

}  // namespace hayloft
