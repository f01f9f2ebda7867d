#pragma once

#include "scenes/tractor/Tractor_TractorPart.h"

namespace hayloft {

class ObjectAnimator_Path;
class Tractor_Veggetable;

// The way onto the truck for one kind of vegetable.
struct Tractor_TractorTruck_Path {
    static void Describe(Type<Tractor_TractorTruck_Path>& type);

    std::string _tag;
    Ref<ObjectAnimator_Path> _path;
};

// The tractor's trailer, which holds one vegetable.
class Tractor_TractorTruck : public Tractor_TractorPart {
public:
    static void Describe(Type<Tractor_TractorTruck>& type);

    // A vegetable has arrived on it.
    Action OnTractorTruck_CollectComplete;

    // Sends the vegetable along its path. Refuses it while unplaced or taken, and when it has no path for that kind.
    bool Add(Tractor_Veggetable* veggetable);
    // None for an unknown tag.
    ObjectAnimator_Path* GetPath(std::string_view tag) const;
    // Gives the load back to its pool.
    void Clear();
    bool IsFull() const { return _isFull; }

private:
    void OnPath_Complete();

    std::vector<Tractor_TractorTruck_Path> _paths;
    Ref<Tractor_Veggetable> _veggetable;
    bool _isFull = false;
};

}  // namespace hayloft
