#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

// One cloud of the fleece, which eases to the size that snips and bites ask of it.
class Sheep_SheepWool : public Component {
public:
    static void Describe(Type<Sheep_SheepWool>& type);

    void Init();
    // Asks for a size that differs by this share of its range. False when it is at that end already.
    bool Change(float t);
    // Whether it can still change in the direction of `val`.
    bool Check(float val) const;
    // The content check keeps its name beside this one.
    using Component::Check;

protected:
    void OnFrame() override { OnChange_Update(); }

private:
    void OnChange_Update();

    Ref<Transform> _transform;
    float _sizeMin = 0.5f;
    float _sizeMax = 0.8f;
    // How quickly it grows, and shrinks.
    float _speedIn = 3;
    float _speedOut = 1;

    float _sizeDist = 0;
    float _sizeCur = 0;
    float _sizeNeed = 0;
};

}  // namespace hayloft
