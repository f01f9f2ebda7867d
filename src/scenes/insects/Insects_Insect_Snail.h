#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/insects/Insects_Eater.h"

namespace hayloft {

class Insects_Insect_SnailLeaf;
class ObjectPool;

// A pest that hides under leaves. Each press peels one off, and only the bare snail can be thrown.
class Insects_Insect_Snail : public Insects_Eater {
public:
    Insects_Insect_Snail();
    static void Describe(Type<Insects_Insect_Snail>& type);
    void Check(ContentCheck& check) const override;

    // Lays leaves on random points of its shell.
    void GenerationLeafs();

protected:
    void Init_Virtual() override;
    void Play_Virtual() override;
    void Hide_Virtual() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void PeelLeaf(const Touches& touches);
    // Lets no tap animation play: a press peels a leaf or stops the snail, and nothing more.
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys) { return std::nullopt; }

    Ref<ObjectPool> _poolLeafs;
    std::vector<Ref<Transform>> _pointsLeaf;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _pluginSkeletonAnim;
    std::vector<Ref<Insects_Insect_SnailLeaf>> _leafs;
};

}  // namespace hayloft
