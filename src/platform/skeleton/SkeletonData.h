#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/Rig.h"

namespace hayloft {

// A puppet as it was baked: its rig, and its pictures in each skin that the screen names.
class SkeletonData {
public:
    // The name is a drawing's. With "@skin" after it, that skin is the default.
    static Asset<SkeletonData> Load(Bundle& bundle, const std::string& name);

    const std::string& Name() const { return _name; }
    const Rig& GetRig() const { return _rig; }
    bool HasAnimation(std::string_view name) const { return _rig.FindAnimation(name) != nullptr; }
    bool HasSkin(std::string_view name) const { return FindSkin(name) >= 0; }
    // The index of a skin, or -1. The empty name stands for the default.
    int FindSkin(std::string_view name) const;
    const Sprite& Picture(int skin, int bone, int picture) const { return *_pictures[skin][bone][picture]; }

private:
    using Pictures = std::vector<Asset<Sprite>>;

    std::string _name;
    Rig _rig;
    int _defaultSkin = 0;
    std::vector<std::vector<Pictures>> _pictures;  // By skin and bone.
};

}  // namespace hayloft
