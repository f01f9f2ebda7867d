#pragma once

#include "scenes/shared/LeafyPlant.h"

namespace hayloft {

class Object_JellyExt;

// The oak. At a press it shakes its crown, sheds leaves and hands the finger an acorn.
class Pig_AcornTree : public LeafyPlant {
public:
    static void Describe(Type<Pig_AcornTree>& type);

protected:
    void setCollect_Complete() override { SetTouchable(true); }
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolAcorns;
    Ref<Object_JellyExt> _jellyLeaf;
};

// Marks an acorn, which its food component brings to life.
class Pig_Acorn : public Component {};

}  // namespace hayloft
