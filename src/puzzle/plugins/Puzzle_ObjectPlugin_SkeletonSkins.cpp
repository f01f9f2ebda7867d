/*
 * Gives a puzzle object another look, either a whole skeleton data asset or a skin, chosen by
 * number or at random. init fetches the animation plugin that both setters write to, so it has to
 * run before them. Set turns to the skins when the asset list is empty. CheckOwner compares both
 * lists with the skeleton and the clips of the owner's animation plugin.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonSkins.h"

#include "common/Helper.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {
namespace {

// With three choices, 0 to 2 give that entry, while -1 or 3 leaves it to chance. Both callers
// return early on an empty list.
template <class T>
T Pick(const std::vector<T>& choices, int sid) {
    return sid >= 0 && sid < std::ssize(choices) ? choices[sid] : Helper::GetListRnd(choices);
}

}  // namespace

void Puzzle_ObjectPlugin_SkeletonSkins::Describe(Type<Puzzle_ObjectPlugin_SkeletonSkins>& type) {
    type.Field("_skeletonRenderer", &Puzzle_ObjectPlugin_SkeletonSkins::_skeletonRenderer);
    type.Field("_initFromAwake", &Puzzle_ObjectPlugin_SkeletonSkins::_initFromAwake);
    type.Field("_initId", &Puzzle_ObjectPlugin_SkeletonSkins::_initId);
    type.Field("_skeletonDataAssets", &Puzzle_ObjectPlugin_SkeletonSkins::_skeletonDataAssets);
    type.Field("_skinsName", &Puzzle_ObjectPlugin_SkeletonSkins::_skinsName);
}

void Puzzle_ObjectPlugin_SkeletonSkins::CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const {
    const auto* player = owner.GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    check.Require(player && player->Skeleton().Data(), "_plugins", "skins need a puppet");
    const SkeletonData& own = *player->Skeleton().Data();
    for (const std::string& skin : _skinsName) {
        check.Require(own.HasSkin(skin), "_skinsName", fmt::format("{} has no skin \"{}\"", own.Name(), skin));
    }
    for (const Asset<SkeletonData>& data : _skeletonDataAssets) {
        check.Require(data != nullptr, "_skeletonDataAssets", "has an empty entry");
        // SetAsset puts this data under the same animation plugin, so that plugin checks its clips
        // against it.
        player->CheckClips(*data, check);
    }
}

void Puzzle_ObjectPlugin_SkeletonSkins::init() {
    _pluginSkeleton = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    // With the default id of -1, the object starts with a random choice.
    if (_initFromAwake) Set(_initId);
}

void Puzzle_ObjectPlugin_SkeletonSkins::Set(int sid) {
    if (!SetAsset(sid)) SetSkin(sid);
}

bool Puzzle_ObjectPlugin_SkeletonSkins::SetAsset(int sid) {
    if (_skeletonDataAssets.empty()) return false;
    // Picked once and kept, so that the silhouette gets the same asset even when the choice is
    // random.
    const Asset<SkeletonData> data = Pick(_skeletonDataAssets, sid);
    _pluginSkeleton->Skeleton().SetData(data);
    if (_skeletonRenderer) {
        _skeletonRenderer->SetData(data);
        _skeletonRenderer->SetColor({0, 0, 0, 0});
    }
    return true;
}

bool Puzzle_ObjectPlugin_SkeletonSkins::SetSkin(int sid) {
    if (_skinsName.empty()) return false;
    _pluginSkeleton->SetSkin(Pick(_skinsName, sid));
    return true;
}

}  // namespace hayloft
