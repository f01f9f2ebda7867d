#pragma once

#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

// A line across the view, at its object's height and depth, along which critters walk or fly.
class Insects_InsectWay : public Component {
public:
    static void Describe(Type<Insects_InsectWay>& type);

    void Add(Insects_Insect* insect);
    void Remove(const Insects_Insect* insect);
    // The friends, or the pests, that may use it; none when there are none.
    const InsectList* GetInsectPrefabs(bool isgood) const;

    int Count() const { return static_cast<int>(_insects.size()); }
    const InsectList& Insects() const { return _insects; }
    Transform& RootTransform() const { return *_transform; }

private:
    Ref<Transform> _transform;
    InsectList _prefabsGood;
    InsectList _prefabsBad;
    InsectList _insects;
};

}  // namespace hayloft
