#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/tractor/Tractor_TreeFruit.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Move;

// Takes a fruit on its spines, runs out of the view with it, and comes back for more.
class Tractor_Hedgehog : public Puzzle_Object, public ITractor_TreeFruit {
public:
    static void Describe(Type<Tractor_Hedgehog>& type);

    bool AddFruit(Tractor_TreeFruit* fruit) override;

protected:
    void init() override;

private:
    void OnHide_Start();
    void OnHide_Complete();
    // It is still running from its way out.
    void OnShow_Start() {}
    void OnShow_Complete();

    // The spots where a fruit can sit.
    std::vector<Ref<Object_Jelly>> _points;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
    Ref<Tractor_TreeFruit> _treeFruit;
};

}  // namespace hayloft
