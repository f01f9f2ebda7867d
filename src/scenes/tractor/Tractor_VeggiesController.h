#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class ObjectPool;
class Tractor_Veggetable;
class Tractor_VeggetablePool;

// The garden: it knows which beds are free, and fills them from the pool of vegetables.
class Tractor_VeggiesController : public Component {
public:
    static void Describe(Type<Tractor_VeggiesController>& type);

    // Adds a piece for each bed to the scene's puzzle, every kind once before any comes again.
    void Init();
    // Lets a vegetable of any kind come up, if a bed is free.
    void Grow();
    // Takes a free bed at random, or gives none.
    Transform* GetPoint();
    // One of that template, or of any when there is no such index.
    Tractor_Veggetable& GetVeggetable(int vid);

private:
    void OnVeggetablePool_TouchDown(Tractor_VeggetablePool* item);
    void OnVeggetablePool_SetPool() {}

    Ref<ObjectPool> _poolVeggies;
    // The free beds.
    std::vector<Ref<Transform>> _points;
};

}  // namespace hayloft
