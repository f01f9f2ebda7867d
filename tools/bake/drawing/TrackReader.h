#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "bake/drawing/Layer.h"
#include "bake/util/BakeError.h"

namespace hayloft {

// A track asks for a picture that its part lacks: a fault in an animation, but not in a shared motion.
class UnknownPicture : public BakeError {
public:
    using BakeError::BakeError;
};

// Reads the keys or the wave of the track `name` ("turn", "move", ...) of a bone.
Layer ReadTrack(const Rig& rig, int bone, const std::string& name, const nlohmann::json& track);

// A time of an animation: a number from 0 to 1.
float ReadTime(const nlohmann::json& time);

// Fails if the object has a member that is not among `known`.
void CheckMembers(const nlohmann::json& object, std::initializer_list<std::string_view> known);

}  // namespace hayloft
