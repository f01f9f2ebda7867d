#pragma once

#include "scenes/bee/Bee_Host.h"

namespace hayloft {

class Bee_BeesController;

// Base of the hive and the bee house, which each let out one bee a second at most.
class Bee_Nest : public Bee_Host {
public:
    static void Describe(Type<Bee_Nest>& type);

protected:
    void init() override;
    // The bee appears at one of `pointsIn` and flies to one of `pointsOut`. Without any, the swarm's own serve.
    void LetBeeOut(const std::vector<Ref<Transform>>& pointsIn = {}, const std::vector<Ref<Transform>>& pointsOut = {});

    Ref<Bee_BeesController> _beesController;

private:
    double _prevGenTime = 0;
};

// The straw hive in the tree.
class Bee_Hive : public Bee_Nest {
public:
    static void Describe(Type<Bee_Hive>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    std::vector<Ref<Transform>> _pointsIn;
    std::vector<Ref<Transform>> _pointsOut;
};

}  // namespace hayloft
