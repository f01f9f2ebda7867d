#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class ObjectPool;
class Sheep_SheepWool;
class Sheep_WoolItem;

// The whole fleece. Every few snips it sheds a tuft, onto one of the free places on the grass.
class Sheep_SheepWools : public Component {
public:
    static void Describe(Type<Sheep_SheepWools>& type);

    // Gives up the places that this screen is too narrow for.
    void Init();
    // By a share of each piece's range. True when every piece changed.
    bool Change(float t);
    bool Grow(float t) { return Change(t); }
    // One snip at that place. False when it does not count.
    bool Cut(Vec3 position);
    bool CutCheck() const { return CanChange(-1); }
    bool GrowCheck() const { return CanChange(1); }
    // Sheds a tuft from there, unless every place is taken.
    void AddItem(Vec3 position);

private:
    bool CanChange(float direction) const;
    void OnWoolItem_ResetPoint(Sheep_WoolItem* woolItem);

    Ref<ObjectPool> _poolItems;
    // The places that no tuft holds.
    std::vector<Ref<Transform>> _points;
    std::vector<Ref<Sheep_SheepWool>> _wools;
    int _cutNeed = 3;

    int _cutLeft = 0;
};

}  // namespace hayloft
