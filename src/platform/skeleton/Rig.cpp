/*
 * Looks bones and animations up by exact name, from the front, so the first of several equal names
 * wins.
 */
#include "platform/skeleton/Rig.h"

#include <algorithm>

namespace hayloft {

int Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const Animation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    // Points into the rig's own list, and so lasts no longer than that element.
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace hayloft
