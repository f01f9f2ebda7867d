#pragma once

#include "scenes/chicken/Chicken_Chicken.h"

namespace hayloft {

class ObjectPosition;

// The hen that is about from the start, and strolls to the right of where she first stood.
class Chicken_Chicken1 : public Chicken_Chicken {
public:
    static void Describe(Type<Chicken_Chicken1>& type);

protected:
    void init() override;
    void setCollect_InitComplete() override { SetMove(); }

private:
    Ref<ObjectPosition> _objectPosition;
};

// The hen that is a piece.
class Chicken_Chicken2 : public Chicken_Chicken {
protected:
    void init() override;
    void setCollect_Complete() override { SetMove(); }
};

// The chick that keeps up with the hens.
class Chicken_ChickenChick : public Chicken_Chicken {
protected:
    void init() override;
    void setCollect_Complete() override { SetMove(); }
};

// The rooster, who is above running for grain, and stops to crow when he is tapped.
class Chicken_ChickenCock : public Chicken_Chicken {
public:
    void SetFeed() override {}

protected:
    void init() override;
    void setCollect_Complete() override { SetMove(); }
    void onTouch_Down(const Touches&) override;

private:
    void OnSkeletonAnim_AnimationComplete();
};

}  // namespace hayloft
