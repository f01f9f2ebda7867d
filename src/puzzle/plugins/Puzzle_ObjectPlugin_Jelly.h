#pragma once

#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

class Object_Jelly;

// Base of the plugins that wobble their owner: with a jelly of their own, or else with the owner's.
class Puzzle_ObjectPlugin_Jelly : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Jelly>& type);
    void CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const override;

protected:
    void init() override;
    void Wobble();

private:
    Ref<Object_Jelly> _jelly;
};

// Wobbles a piece when it is placed.
class Puzzle_ObjectPlugin_JellyCollect : public Puzzle_ObjectPlugin_Jelly {
public:
    void SetCollect_Complete() override { Wobble(); }
};

// Wobbles an object when it is pressed: the answer of a sprite that has no code of its own.
class Puzzle_ObjectPlugin_JellyTap : public Puzzle_ObjectPlugin_Jelly {
public:
    void OnTouch_Down(const Touches&) override { Wobble(); }
};

}  // namespace hayloft
