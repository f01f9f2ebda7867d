#pragma once

#include "scenes/insects/Insects_InsectRow.h"

namespace hayloft {

class Insects_General;
class ObjectPool;

// Sends critters onto the free ways: friends from the start, and pests too after Play.
class Insects_InsectsController : public Component {
public:
    static void Describe(Type<Insects_InsectsController>& type);
    void Check(ContentCheck& check) const override;

    void Init(const Insects_General& general);
    void Play();
    // Sends one friend or pest, if a way is free and its row has room.
    void Generation(ObjectPool& pool, bool isgood);

    // A random one of the free ways that take such critters, or none.
    Insects_InsectWay* GetWay(bool isgood) const;
    Insects_InsectRow* GetRow(const Insects_InsectWay* way) const;
    Insects_Insect* GetInsect(ObjectPool& pool, const Insects_Insect& prefab);

private:
    Routine Generate(ObjectPool& pool, bool isgood, int maxCount, Vec2 pauses);
    void OnInsect_Hide(Insects_Insect*) {}

    Ref<Transform> _transform;
    Ref<ObjectPool> _poolInsectsBad;
    Ref<ObjectPool> _poolInsectsGood;
    std::vector<Ref<Insects_InsectWay>> _ways;
    std::vector<Ref<Insects_InsectRow>> _rows;
    // A generator stops for good once its pool has parked this many, so the ways and limits must let fewer be made.
    int _maxCountGood = 20;
    int _maxCountBad = 10;
};

}  // namespace hayloft
