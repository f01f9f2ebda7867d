#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class Bee_Bee;
class Bee_BeesLayer;
class ObjectPool;

// The swarm. It spreads new bees over its layers, and sends one home whenever there are too many.
class Bee_BeesController : public Component {
public:
    static void Describe(Type<Bee_BeesController>& type);
    void Check(ContentCheck& check) const override;

    void Init();
    // A new bee appears at `p0` and flies to `p1`. For one that is none, the swarm picks a point of its own.
    void Add(Transform* p0, Transform* p1);
    // Sends one bee home: one that is still flying in only when there is no other.
    void Remove();
    // Bees that are on their way home do not count.
    int GetCount() const;
    // One of the layers with the fewest bees.
    Bee_BeesLayer* GetLayer() const;

private:
    void OnLayer_BeeAdd(Bee_BeesLayer* layer, Bee_Bee* bee);

    Ref<Transform> _transform;
    Ref<ObjectPool> _poolBees;
    // Where bees appear and vanish, and where they turn on their way from and to there.
    std::vector<Ref<Transform>> _pointsIn;
    std::vector<Ref<Transform>> _pointsOut;
    std::vector<Ref<Bee_BeesLayer>> _layers;
};

}  // namespace hayloft
