#pragma once

#include <string>
#include <string_view>

#include "platform/skeleton/Rig.h"

// How a rig is kept in a bundle. The baker writes it and the game reads it.
namespace hayloft::rig_file {

std::string PathOf(std::string_view drawing);

// The name under which the bundle's atlas has one picture of a puppet.
std::string SpriteName(std::string_view drawing, std::string_view bone, std::string_view picture,
                       std::string_view skin);

std::string Encode(const Rig& rig);
// Throws unless the bytes hold a rig that is safe to pose.
Rig Decode(std::string_view bytes);

}  // namespace hayloft::rig_file
