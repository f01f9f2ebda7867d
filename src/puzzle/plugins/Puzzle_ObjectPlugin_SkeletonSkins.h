#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

// Picks one of several puppets, or of several skins, for its owner. A number out of range means at random.
class Puzzle_ObjectPlugin_SkeletonSkins : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_SkeletonSkins>& type);
    void CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const override;

    // A puppet if it has any, else a skin.
    void Set(int sid);
    // These are false when there is nothing to pick from.
    bool SetAsset(int sid);
    bool SetSkin(int sid);

private:
    void init() override;

    // A silhouette that takes the same puppet.
    Ref<SkeletonRenderer> _skeletonRenderer;
    bool _initFromAwake = true;
    int _initId = -1;
    std::vector<Asset<SkeletonData>> _skeletonDataAssets;
    std::vector<std::string> _skinsName;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _pluginSkeleton;
};

}  // namespace hayloft
