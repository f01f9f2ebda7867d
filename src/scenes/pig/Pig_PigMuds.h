#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Pig_PigMud;

// All the mud spots of a pig. A positive amount is dirt and a negative one cleaning; a spot takes one unit.
class Pig_PigMuds : public Component {
public:
    static void Describe(Type<Pig_PigMuds>& type);

    void Init();
    // A random one of the spots that the amount would change, or none.
    Pig_PigMud* Get(float amount) const;
    bool Check(float amount) const { return Get(amount) != nullptr; }
    // The content check keeps its name beside this one.
    using Component::Check;
    // Hands the amount from spot to spot until it is used up. False when no spot changed.
    bool Change(float amount);

private:
    std::vector<Ref<Pig_PigMud>> _muds;
};

}  // namespace hayloft
