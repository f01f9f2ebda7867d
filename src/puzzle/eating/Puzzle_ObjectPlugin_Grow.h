#pragma once

#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Food;

// Puts food that was eaten or thrown back at its place, and after a while grows it there from nothing.
class Puzzle_ObjectPlugin_Grow : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Grow>& type);
    void CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const override;

    actionObjectPlugin OnObjectPlugin_GrowComplete;

    // Ignored while it is growing already.
    void Grow();
    bool IsGrow() const { return _isGrow; }
    // Hides it until it is grown.
    void Plat() { OnGrow_Update(0); }
    // These grow it if it is set to regrow after that.
    void EatComplete();
    void FallComplete();

private:
    void init() override;
    void OnGrow_Update(float t);
    void OnGrow_Complete();

    Ref<Transform> _growTransform;
    Vec2 _delayRange{2, 5};
    Vec2 _timeRange{0.5f};
    bool _growEatingComplete = true;
    bool _growFallComplete = true;
    Ref<Puzzle_ObjectPlugin_Food> _pluginFood;
    bool _isGrow = false;
};

}  // namespace hayloft
