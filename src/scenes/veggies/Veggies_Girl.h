#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Eating;
class Puzzle_ObjectPlugin_Move;
class Veggies_Veggies;
class Veggies_Wateringcan;

// The gardener. Once she has her can, every tap sends her to another spot, from which she waters all her beds.
class Veggies_Girl : public Puzzle_Object {
public:
    static void Describe(Type<Veggies_Girl>& type);
    void Check(ContentCheck& check) const override;

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    static constexpr int kNoPoint = -1;

    int NextWaterPoint() const;
    // While she is at work she takes neither taps nor food.
    void SetAtWork(bool flag);
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);
    void OnWateringcan_CollectComplete() { onTouch_Down({}); }
    void OnMove_Start();
    void OnMove_Complete();
    Routine OnDry_Delay();

    Ref<Veggies_Wateringcan> _wateringcan;
    std::vector<Vec3> _waterPoints;
    std::vector<Ref<Veggies_Veggies>> _veggies;
    // The one that she went to last.
    int _waterPointId = kNoPoint;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
    Ref<Puzzle_ObjectPlugin_Eating> _pluginEating;
};

}  // namespace hayloft
