#pragma once

#include "scenes/horse/Horse_Flower.h"

namespace hayloft {

class ObjectPool;

// The row of flowers, as long as the view is wide. It grows a new flower wherever one has been eaten or thrown away.
class Horse_FlowersController : public Component {
public:
    static void Describe(Type<Horse_FlowersController>& type);

    void Init();
    // Spaces as many places as fit evenly between the margins.
    void InitPos();
    // Gives the puzzle a flower for every place that the panel leaves free, each of another kind while there is one.
    void SetPuzzle();
    // Grows flowers where the panel stood.
    void OnPuzzle_CollectComplete();

    // From the pool, which chooses when there is no such template.
    Horse_Flower* GetFlower(int prefabId);
    // Where that flower stands on the ground in that place.
    Vec3 GetFlowerPos(Horse_Flower* flower, int posId) const;
    void SetGrow(int posId, float delay);
    // Forgets a flower that is gone, and grows another in its place.
    void SetHide(Horse_Flower* flower);

    // All that are out of the pool, wherever they are.
    const std::vector<Ref<Horse_Flower>>& Flowers() const { return _flowers; }

private:
    int PlaceCount() const { return static_cast<int>(_flowersPosition.size()); }
    bool IsUnderPanel(int posId) const;
    void PutInRow(Transform& thing, Vec3 position);
    void AssignPlace(Horse_Flower& flower, int posId, Vec3 position);

    void OnObject_CollectComplete(Puzzle_Object* flower);
    void OnFlower_FallComplete(Puzzle_Object* flower);
    void OnFlower_EatingComplete(Puzzle_Object* flower);

    // Its y is the ground, and its z the depth of the first place.
    Ref<Transform> _transform;
    Ref<ObjectPool> _poolFlowers;
    // The x of each place, from left to right.
    std::vector<float> _flowersPosition;
    std::vector<Ref<Horse_Flower>> _flowers;
    // The left and the right margin.
    Vec2 _border{0.1f};
    float _minOffset = 0.05f;
    // How much of the view's right side the panel takes.
    float _puzzleOffset = 0.7f;
};

}  // namespace hayloft
