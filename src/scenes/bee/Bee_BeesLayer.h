#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class Bee_Bee;
class Bee_BeesPoint;

// The bees that fly at one depth, and the points that they can land on there. It chooses each bee's next leg.
class Bee_BeesLayer : public Component {
public:
    using actionLayer = Callback<void(Bee_BeesLayer*, Bee_Bee*)>;
    static void Describe(Type<Bee_BeesLayer>& type);

    actionLayer OnLayer_BeeAdd;

    // Drops the points that lie outside the view.
    void Init();
    void BeeAdd(Bee_Bee* bee);
    // Sends it home. One that did not come from a nest goes by `p0` and vanishes at `p1`.
    void BeeRemove(Bee_Bee* bee, Transform* p0, Transform* p1);
    // Takes a free point on a placed object, or gives none. PointSet frees it again.
    Bee_BeesPoint* PointGet();
    void PointSet(Bee_BeesPoint* point);
    // Gives each bee a depth of its own.
    void Sort();

    // Of the bees that are flying in or are about.
    int GetCount() const;
    float GetPosY() const;
    float GetScale() const;
    const std::vector<Ref<Bee_Bee>>& Bees() const { return _bees; }
    Transform& RootTransform() const { return *_transform; }

private:
    void OnBee_MoveComplete(Bee_Bee* bee);
    void OnBee_TouchDown(Bee_Bee* bee) { OnBee_MoveComplete(bee); }

    Ref<Transform> _transform;
    // The heights at which its bees leave the view.
    Vec2 _rangePosY{0};
    Vec2 _rangeScale{1};
    // Only the free ones.
    std::vector<Ref<Bee_BeesPoint>> _points;
    std::vector<Ref<Bee_Bee>> _bees;
};

}  // namespace hayloft
