#pragma once

#include "scenes/tractor/Tractor_Bystanders.h"
#include "scenes/tractor/Tractor_TreeFruit.h"

namespace hayloft {

// The boy with the wheelbarrow. He keeps every fruit that he is given, until the barrow is full.
class Tractor_BoyLeft : public Tractor_Boy, public ITractor_TreeFruit {
public:
    static void Describe(Type<Tractor_BoyLeft>& type);

    bool AddFruit(Tractor_TreeFruit* fruit) override;

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);

    // The free places in the barrow, in the order that they fill.
    std::vector<Ref<Transform>> _fruitPoints;
};

}  // namespace hayloft
