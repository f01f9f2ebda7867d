/*
 * Converts a rig to MessagePack bytes and back by way of JSON values. Both directions run the same
 * checks, on which the indexing and key search in Pose rely, and a rig that fails them ends in an
 * exception. The naming functions build the path of a rig and the names of its sprites.
 */
#include "platform/skeleton/RigFile.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

// The vector type belongs to another library, so its conversion is given by specializing the
// serializer. A point is stored as an array of two numbers.
template <>
struct nlohmann::adl_serializer<glm::vec2> {
    static void to_json(json& data, glm::vec2 point) { data = {point.x, point.y}; }
    static void from_json(const json& data, glm::vec2& point) {
        point = {data.at(0).get<float>(), data.at(1).get<float>()};
    }
};

namespace hayloft {

// Keys are most of a rig, so a track holds them as one flat list: time, x, y, time, x, y...
static void to_json(nlohmann::json& data, const BoneTrack& track) {
    std::vector<float> numbers;
    for (const auto& [time, value] : track.keys) numbers.insert(numbers.end(), {time, value.x, value.y});
    data = {track.bone, track.property, numbers};
}

static void from_json(const nlohmann::json& data, BoneTrack& track) {
    track = {.bone = data.at(0), .property = data.at(1)};
    const std::vector<float> numbers = data.at(2);
    // Only whole triples become keys: seven numbers give two keys, and the last number is dropped.
    // An empty list gives a track without keys, which Check refuses.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3)
        track.keys.push_back({numbers[i], {numbers[i + 1], numbers[i + 2]}});
}

// The field names listed here are also the keys in the file, so renaming a field changes the
// format. Reading throws when a key is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bone, name, parent, offset, pictures, restPicture)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnimationEvent, time, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Animation, name, duration, tracks, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rig, bones, drawOrder, skins, animations)

namespace rig_file {
namespace {

// Shorter than this, a looping animation would complete without end in a single frame.
constexpr float kShortestAnimation = 0.001f;

void Require(bool isSound) {
    if (!isSound) throw std::runtime_error("the rig is not sound");
}

bool IsFinite(glm::vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void CheckBone(const Rig& rig, int bone) {
    Require(bone >= 0 && bone < std::ssize(rig.bones));
}

void CheckPicture(const Bone& bone, float picture) {
    // With two pictures, -1, 0 and 1 pass and 2 fails. NaN fails too, as it compares false with
    // everything.
    Require(picture >= kNoPicture && picture <= static_cast<float>(bone.pictures.size()) - 1);
}

void CheckTrack(const Rig& rig, const BoneTrack& track) {
    // Must come first, because the bone's index is used below to look up its pictures.
    CheckBone(rig, track.bone);
    // Sampling searches the keys by halves and reads one without asking whether there is any, so
    // they must be sorted and not empty. Equal times are allowed.
    Require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &BoneTrack::Key::time));
    for (const auto& [time, value] : track.keys) {
        Require(std::isfinite(time) && IsFinite(value));
        if (track.property == BoneTrack::Property::Picture) CheckPicture(rig.bones[track.bone], value.x);
    }
}

void Check(const Rig& rig) {
    Require(!rig.bones.empty() && !rig.skins.empty());
    for (int index = 0; const Bone& bone : rig.bones) {
        // A parent must have a smaller index than its child, which rules out cycles and lets one
        // pass place all bones. Bone 0 can therefore only have a negative parent, meaning none.
        Require(bone.parent < index++ && IsFinite(bone.offset));
        CheckPicture(bone, static_cast<float>(bone.restPicture));
    }
    for (const int bone : rig.drawOrder) CheckBone(rig, bone);
    for (const Animation& animation : rig.animations) {
        Require(std::isfinite(animation.duration) && animation.duration >= kShortestAnimation);
        for (const BoneTrack& track : animation.tracks) CheckTrack(rig, track);
    }
}

}  // namespace

std::string PathOf(std::string_view drawing) {
    return std::string(drawing) + ".rig";
}

std::string SpriteName(std::string_view drawing, std::string_view bone, std::string_view picture,
                       std::string_view skin) {
    // Drawing "cat", bone "tail", picture "up" and skin "red" give "cat#tail.up@red".
    return std::string(drawing).append("#").append(bone).append(".").append(picture).append("@").append(skin);
}

std::string Encode(const Rig& rig) {
    Check(rig);
    std::string bytes;
    nlohmann::json::to_msgpack(rig, bytes);
    return bytes;
}

Rig Decode(std::string_view bytes) {
    // Bytes that are not MessagePack, or values of the wrong shape, throw here before the rig is
    // checked.
    Rig rig = nlohmann::json::from_msgpack(bytes);
    Check(rig);
    return rig;
}

}  // namespace rig_file
}  // namespace hayloft
