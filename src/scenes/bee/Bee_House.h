#pragma once

#include "scenes/bee/Bee_Nest.h"

namespace hayloft {

class ObjectAnimation;
class ObjectPool;
class Shake_Position;

// The comb that jiggles in the bee house's window while one can be taken.
class Bee_HouseHoneycomb : public Component {
public:
    static void Describe(Type<Bee_HouseHoneycomb>& type);

    void Init();
    void Show();
    void Hide();
    bool IsShownOrShowing() const;

private:
    void OnShow_Complete(ObjectAnimation* objectAnimation);

    Ref<Transform> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Shake_Position> _shakePosition;
};

// The bee house. A press lets a bee out, and hands the finger the comb in its window.
class Bee_House : public Bee_Nest {
public:
    static void Describe(Type<Bee_House>& type);

    void HoneycombShow() { _houseHoneycomb->Show(); }

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolHoneycomb;
    Ref<Bee_HouseHoneycomb> _houseHoneycomb;
};

}  // namespace hayloft
