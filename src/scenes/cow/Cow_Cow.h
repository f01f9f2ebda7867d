#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class Cow_CowUdder;
class Cow_MilkBucket;
class Puzzle_EatingPiece;
class Puzzle_ObjectPlugin_Eating;

// Every bite that she takes goes to her udder. Once that is full, a tap milks her.
class Cow_Cow : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Cow>& type);

protected:
    void init() override;
    void setCollect_Complete() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys defAnims);
    void OnPluginEating_BiteStart(Puzzle_EatingPiece*) {}
    void OnPluginEating_BiteComplete(Puzzle_EatingPiece* piece);

    Ref<Cow_CowUdder> _udder;
    Ref<Cow_MilkBucket> _milkBucket;
    Ref<Puzzle_ObjectPlugin_Eating> _pluginEating;
};

}  // namespace hayloft
