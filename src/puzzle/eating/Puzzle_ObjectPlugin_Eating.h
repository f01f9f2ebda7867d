#pragma once

#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Collision.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_EatingTag.h"

namespace hayloft {

// An eater. Once its owner is placed it bites whatever food its sensor finds: it plays an eat key, and takes the bite
// when that has ended and the food is still there.
class Puzzle_ObjectPlugin_Eating : public Puzzle_ObjectPlugin {
public:
    using ationPluginEating = Callback<void(Puzzle_EatingPiece*)>;

    static void Describe(Type<Puzzle_ObjectPlugin_Eating>& type);
    void CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const override;

    ationPluginEating OnPluginEating_BiteStart;
    // With none when no bite was taken.
    ationPluginEating OnPluginEating_BiteComplete;

    // The food that entered the sensor first, among the kinds that it eats.
    Puzzle_EatingPiece* CheckBite() const;
    // Starts on that food, if there is any, even while the eater is inactive.
    bool SetBite();
    void Bite();
    Puzzle_ObjectPlugin_EatingTag* GetEaterTag(std::string_view pieceTag);

    // A bite that is under way goes on.
    void SetActive(bool flag) override;
    void SetCollect_InitComplete() override { SetActive(true); }
    void SetCollect_Complete() override { SetActive(true); }

private:
    void init() override;
    void OnFrame() override;
    Puzzle_ObjectPlugin_SkeletonAnim& Puppet() const;
    void EndBite(Puzzle_EatingPiece* bitten);
    void OnEating_Start() {}
    void OnEating_Complete();

    Ref<Puzzle_ObjectPlugin_Collision> _pluginCollision;
    std::vector<Puzzle_ObjectPlugin_EatingTag> _eatingTags;
    Ref<Puzzle_EatingPiece> _piece;
    // Points into _eatingTags while a bite is under way.
    Puzzle_ObjectPlugin_EatingTag* _curTag = nullptr;
    std::vector<std::string> _tagsStr;
    bool _isEating = false;
};

}  // namespace hayloft
