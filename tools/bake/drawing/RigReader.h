#pragma once

#include <filesystem>

#include "bake/drawing/Drawing.h"
#include "platform/skeleton/Rig.h"

namespace hayloft {

// Where the animations of a drawing are, if it has any.
std::filesystem::path AnimationFile(std::filesystem::path drawing);

// The puppet that a drawing and its animation file describe. `shared` is the folder that holds motions/.
Rig ReadRig(const Drawing& drawing, const std::filesystem::path& shared);

}  // namespace hayloft
