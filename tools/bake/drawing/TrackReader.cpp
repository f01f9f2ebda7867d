/*
 * Turns the JSON of one track into a Layer whose value function gives the property's value at a
 * time. ReadTrack picks the property and its rest value, then passes a list to ReadKeys or an
 * object to ReadWave. Both build a closure that owns copies of all it uses, so the layer does not
 * depend on the JSON afterwards. Values are pairs throughout, even where a property needs only one
 * number.
 */
#include "bake/drawing/TrackReader.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

namespace hayloft {
namespace {

using nlohmann::json;
using enum BoneTrack::Property;
using Ease = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

// Half a cosine wave, flat at both ends, so motion starts and stops gently: 0.25 gives about 0.15,
// 0.5 gives 0.5.
float Soft(float along) {
    return (1 - std::cos(along * kPi)) / 2;
}

// Stays at the last key's value; the jump comes when the search in ReadKeys moves past the next
// key's time.
float Step(float) {
    return 0;
}

// A single number fills both halves of the value, and a picture key holds its index in x.
struct WrittenKey {
    float time;
    glm::vec2 value;
    Ease ease = Soft;  // Of the way to this key.
};

// The default, Soft, has no name here: a key gets it by naming no ease.
Ease ReadEase(const json& name) {
    if (name == "linear") return [](float along) { return along; };
    if (name == "in") return [](float along) { return along * along; };
    if (name == "out") return [](float along) { return along * (2 - along); };
    if (name == "step") return Step;
    throw BakeError(name.dump() + R"( is not "linear", "in", "out" or "step")");
}

bool IsPair(BoneTrack::Property property) {
    return property == Move || property == Scale;
}

WrittenKey ReadNumberKey(const json& key, BoneTrack::Property property) {
    // Counts as 0 or 1 below: the move key [0.5, 3, 4, "in"] has 3 + 1 members, and the test for
    // numbers stops before the last.
    const bool eased = key.is_array() && !key.empty() && key.back().is_string();
    const size_t numbers = IsPair(property) ? 3 : 2;
    if (!key.is_array() || key.size() != numbers + eased ||
        !std::all_of(key.begin(), key.end() - eased, std::mem_fn(&json::is_number))) {
        throw BakeError("the key " + key.dump() + " is not " + (IsPair(property) ? "[t, x, y]" : "[t, value]"));
    }
    // The last number is key[2] of a pair but key[1] of a single value, which is thus read twice.
    return {
        ReadTime(key[0]), {key[1].get<float>(), key[numbers - 1].get<float>()}, eased ? ReadEase(key.back()) : Soft};
}

WrittenKey ReadPictureKey(const json& key, const Bone& bone) {
    if (!key.is_array() || key.size() != 2) throw BakeError("the key " + key.dump() + " is not [t, name]");
    // A null hides the picture. Picture keys use Step, since mixing two indexes would name some
    // other picture.
    if (key[1].is_null()) return {ReadTime(key[0]), {kNoPicture, 0}, Step};
    const auto found = std::ranges::find(bone.pictures, key[1].get<std::string>());
    if (found == bone.pictures.end()) {
        throw UnknownPicture("no picture " + key[1].dump() + " among " + json(bone.pictures).dump());
    }
    return {ReadTime(key[0]), {found - bone.pictures.begin(), 0}, Step};
}

void ReadKeys(const json& track, const Bone& bone, Layer& layer) {
    // The implied key at time 0 gives the search below something to find before the first written
    // key. It is not added to the corners.
    std::vector<WrittenKey> keys = {{0, layer.rest}};
    for (const json& written : track) {
        const WrittenKey key =
            layer.property == Picture ? ReadPictureKey(written, bone) : ReadNumberKey(written, layer.property);
        // The binary search needs sorted times. Equal times are allowed and make the value jump.
        if (key.time < keys.back().time) throw BakeError("the key " + written.dump() + " is out of order");
        keys.push_back(key);
        layer.corners.push_back(key.time);
    }
    layer.value = [keys](float time) {
        // Finds the first key after the time, so the last of several equal keys wins and the
        // division below is never by zero. With linear keys of 0 at time 0 and 10 at 0.5, time
        // 0.25 is half way and gives 5. The time must not be negative.
        const auto next = std::ranges::upper_bound(keys, time, {}, &WrittenKey::time);
        const WrittenKey& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return glm::mix(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
    };
}

// Swings around the rest value. The phase counts in cycles, so 0.25 starts at the peak, and a
// whole number of cycles ends where it began.
void ReadWave(const json& track, Layer& layer) {
    CheckMembers(track, {"wave", "cycles", "phase"});
    // A missing wave becomes null, which fails either check below.
    const json wave = track.value("wave", json());
    if (IsPair(layer.property) ? !wave.is_array() || wave.size() != 2 : !wave.is_number()) {
        throw BakeError(IsPair(layer.property) ? "\"wave\" must be [x, y]" : "\"wave\" must be a number");
    }
    const glm::vec2 amplitude =
        wave.is_array() ? glm::vec2(wave[0].get<float>(), wave[1].get<float>()) : glm::vec2(wave.get<float>());
    layer.value = [amplitude, rest = layer.rest, cycles = track.value("cycles", 1.0f),
                   phase = track.value("phase", 0.0f)](float time) {
        return rest + amplitude * std::sin(2 * kPi * (time * cycles + phase));
    };
}

}  // namespace

Layer ReadTrack(const Rig& rig, int bone, const std::string& name, const json& track) {
    static const std::map<std::string, BoneTrack::Property> kProperties = {
        {"turn", Turn}, {"move", Move}, {"scale", Scale}, {"alpha", Alpha}, {"picture", Picture}};
    if (!kProperties.contains(name)) throw BakeError("a track is turn, move, scale, alpha or picture");

    Layer layer{.bone = bone, .property = kProperties.at(name)};
    // Scale and alpha rest at 1, which leaves a bone's size and opacity as they are.
    if (layer.property == Scale || layer.property == Alpha) layer.rest = {1, 1};
    if (layer.property == Picture) layer.rest = {rig.bones[bone].restPicture, 0};
    if (track.is_array()) {
        ReadKeys(track, rig.bones[bone], layer);
    } else if (track.is_object() && layer.property != Picture) {
        // Pictures are kept out, because a sine would yield values between two indexes.
        ReadWave(track, layer);
    } else {
        throw BakeError("a list of keys is expected");
    }
    return layer;
}

float ReadTime(const json& time) {
    if (!time.is_number() || time < 0 || time > 1) throw BakeError("the time " + time.dump() + " is not from 0 to 1");
    return time;
}

// Without this, a misspelt optional member such as "cycle" would silently leave the default in
// force.
void CheckMembers(const json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.items()) {
        if (std::ranges::find(known, name) == known.end()) throw BakeError('"' + name + "\" is not understood");
    }
}

}  // namespace hayloft
