#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Bee_Bee;

// What a bee can land on. It knows its bee from the moment that the bee sets off toward it.
class IBee_BeeObject {
public:
    virtual ~IBee_BeeObject() = default;
    virtual void SetBee(Bee_Bee* bee) = 0;
    virtual bool CheckBeeConnect() const = 0;
};

// Base of the scene's objects that bees land on.
class Bee_Host : public Puzzle_Object, public IBee_BeeObject {
public:
    void SetBee(Bee_Bee* bee) override;
    bool CheckBeeConnect() const override { return IsCollectComplete(); }

protected:
    // A bee that sits here flies on. One that is still on its way keeps coming.
    void SendBeeOn();

    Ref<Bee_Bee> _bee;
};

}  // namespace hayloft
