/*
 * Reads clips from JSON and gives a track's value at a moment. Load makes one track of each
 * property of each object through ReadTrack, which throws on an unknown property, an empty list or
 * keys out of order. ValueAt relies on that: it needs at least one key, and sorted times.
 */
#include "platform/animator/AnimationClip.h"

#include <fmt/core.h>

#include "platform/content/Resources.h"
#include "platform/core/Text.h"

namespace hayloft {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;

Track ReadTrack(std::string_view object, std::string_view propertyName, const DataNode& keys) {
    const std::optional<Property> property = ParseEnum<Property>(propertyName);
    if (!property) throw DataError(fmt::format("a clip cannot animate \"{}\"", propertyName));
    // The time comes first, then two numbers for a position or scale, or one for an angle or
    // alpha.
    const std::size_t keySize = *property == Property::position || *property == Property::scale ? 3 : 2;

    Track track{std::string(object), *property, {}};
    for (const DataNode& key : keys.Items()) {
        const std::vector<float> numbers = key.Floats(keySize, keySize);
        // With a single value, back() repeats it in y: 0.5, 90 gives (90, 90).
        track.keys.push_back({numbers[0], {numbers[1], numbers.back()}});
    }
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw DataError(fmt::format("the {} of {} needs keys in the order of their times", propertyName, object));
    }
    return track;
}

}  // namespace

Vec2 Track::ValueAt(float time) const {
    // Finds the first key later than `time`, so the two times never coincide in smoothstep, and
    // two keys at one time make a jump. Between 0 at time 0 and 10 at time 1, time 0.25 gives
    // about 1.56.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *std::prev(next);
    return Lerp(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

Asset<AnimationClip> AnimationClip::Load(Bundle& bundle, const std::string& path) {
    const DataNode data = DataNode::Parse(bundle.Require(path + ".json"));
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Split(path, '/').back();
    clip->length = data["length"].Float();
    // An animator divides by the length to move its progress on.
    if (clip->length <= 0) throw DataError(path + " needs a length above 0");
    clip->loops = data.Has("loops") && data["loops"].Bool();
    for (const auto& [object, properties] : data["objects"].Members()) {
        for (const auto& [property, keys] : properties.Members()) {
            clip->tracks.push_back(ReadTrack(object, property, keys));
        }
    }
    return clip;
}

Routine AnimationClip::LoadAsync(std::string path, Asset<AnimationClip>& loaded) {
    // The path is held by value because the routine outlives the call; `loaded` is a reference and
    // must still exist when it resumes.
    co_await NextFrame();
    loaded = Resources::Load<AnimationClip>(path);
}

}  // namespace hayloft
