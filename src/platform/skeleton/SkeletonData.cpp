/*
 * Builds a puppet from a bundle: the rig is decoded first, then the default skin is looked up in
 * it, and then a sprite is loaded for each picture of each bone in each skin. The table is filled
 * in the rig's own order, so the rig's indexes serve for Picture as well.
 */
#include "platform/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/reflect/DataNode.h"
#include "platform/skeleton/RigFile.h"

namespace hayloft {
namespace {

Rig ReadRig(const Bundle& bundle, const std::string& drawing) {
    const std::optional<std::string> bytes = bundle.Read(rig_file::PathOf(drawing));
    if (!bytes) throw DataError(fmt::format("unknown skeleton \"{}\"", drawing));
    try {
        return rig_file::Decode(*bytes);
    } catch (const std::exception&) {
        throw DataError(fmt::format("the skeleton \"{}\" is damaged", drawing));
    }
}

}  // namespace

Asset<SkeletonData> SkeletonData::Load(Bundle& bundle, const std::string& name) {
    // "cow@winter" gives the drawing "cow" and the skin "winter". Without a mark, substr takes the
    // whole name and the default stays at skin 0.
    const size_t skinMark = name.find('@');
    const std::string drawing = name.substr(0, skinMark);
    const auto data = std::make_shared<SkeletonData>();
    data->_name = name;
    data->_rig = ReadRig(bundle, drawing);
    // This needs the rig in place. An unknown skin gives -1, which the next line turns into an
    // error before it can serve as an index.
    if (skinMark != std::string::npos) data->_defaultSkin = data->FindSkin(name.substr(skinMark + 1));
    if (data->_defaultSkin < 0) throw DataError(fmt::format("unknown skin in \"{}\"", name));

    for (const std::string& skin : data->_rig.skins) {
        std::vector<Pictures>& bones = data->_pictures.emplace_back();
        for (const Bone& bone : data->_rig.bones) {
            Pictures& pictures = bones.emplace_back();
            for (const std::string& picture : bone.pictures) {
                pictures.push_back(bundle.Load<Sprite>(rig_file::SpriteName(drawing, bone.name, picture, skin)));
            }
        }
    }
    return data;
}

int SkeletonData::FindSkin(std::string_view name) const {
    if (name.empty()) return _defaultSkin;
    const auto found = std::ranges::find(_rig.skins, name);
    return found == _rig.skins.end() ? -1 : static_cast<int>(found - _rig.skins.begin());
}

}  // namespace hayloft
