/*
 * Builds a rig from a drawing and the animation file beside it. Bones come first, because tracks
 * refer to them by index. Each animation is then merged with the one it is like, read into a Score
 * together with its motions, and flattened into one track for each bone and property. Motions are
 * read by the same code as animations, but they may mention parts and pictures that this drawing
 * lacks.
 */
#include "bake/drawing/RigReader.h"

#include <algorithm>
#include <map>

#include "bake/drawing/TrackReader.h"
#include "bake/util/Json.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Deeper than this, `like` or `with` must be going round in a circle.
constexpr int kMostNesting = 16;

// An animation or a motion before its layers are added up. Times run from 0 to 1.
struct Score {
    std::vector<Layer> layers;
    std::vector<AnimationEvent> events;
};

// Returns the part's bone, adding it and its ancestors as needed.
int AddBone(Rig& rig, const Drawing& drawing, const Drawing::Part& part, size_t depth = 0) {
    if (const int known = rig.FindBone(part.name); known >= 0) return known;
    const Drawing::Part* parent = drawing.FindPart(part.parent);
    if (!parent && part.parent != "root") {
        throw BakeError("part \"" + part.name + "\": its parent \"" + part.parent + "\" is not a part");
    }
    // A chain without a loop has at most as many parts as the drawing, so a greater depth proves a
    // loop.
    if (depth > drawing.Parts().size()) throw BakeError("part \"" + part.name + "\" follows itself");
    // The parent is added before its child, so a bone's parent has a lower index. Bone 0 is the
    // root.
    const int parentBone = parent ? AddBone(rig, drawing, *parent, depth + 1) : 0;
    // The offset is relative to the parent's pivot: a pivot of (100, 200) under one of (100, 700)
    // gives (0, 1) in world units.
    rig.bones.push_back({.name = part.name,
                         .parent = parentBone,
                         .offset = DrawingToWorld(part.pivot - (parent ? parent->pivot : glm::vec2(0))),
                         .pictures = part.pictures,
                         .restPicture = part.hidden || part.pictures.empty() ? kNoPicture : 0});
    return static_cast<int>(rig.bones.size()) - 1;
}

json ResolveLike(const json& file, const std::string& name, int depth = 0) {
    if (!file.contains(name)) throw BakeError("there is no animation \"" + name + "\" to be like");
    if (depth > kMostNesting) throw BakeError("it is like itself");
    const json& own = file[name];
    if (!own.contains("like")) return own;
    json merged = ResolveLike(file, own["like"], depth + 1);
    for (const auto& [member, value] : own.items()) {
        // Objects are merged one level deep, and other values are replaced whole. If the base has
        // "arm" with tracks a and b, and this animation has "arm" with just a, the result takes a
        // from here and b from the base. A "with" or "events" list replaces the base's list.
        if (value.is_object() && merged.contains(member)) {
            merged[member].update(value);
        } else if (member != "like") {
            merged[member] = value;
        }
    }
    return merged;
}

MotionFit ReadFit(const json& use) {
    if (use.is_string()) return {};
    CheckMembers(use, {"motion", "repeat", "phase", "strength", "during"});
    const json during = use.value("during", json{0, 1});
    const MotionFit fit{use.value("repeat", 1.0f), use.value("phase", 0.0f), use.value("strength", 1.0f),
                        ReadTime(during.at(0)), ReadTime(during.at(1))};
    // These two checks keep MotionFit from dividing by 0.
    if (fit.repeat <= 0) throw BakeError("\"repeat\" must be above 0");
    if (fit.from >= fit.to) throw BakeError("\"during\" must run forward");
    return fit;
}

// Reads the animations of one rig, with the motions that they use.
class AnimationReader {
public:
    // Keeps a reference to the rig, which must outlive the reader and have all its bones by the
    // time Read is called.
    AnimationReader(const Rig& rig, fs::path motions) : _rig(rig), _motions(std::move(motions)) {}

    Animation Read(const std::string& name, json written) const {
        if (!written.contains("length") || !written["length"].is_number() || written["length"] <= 0) {
            throw BakeError("it needs a \"length\" above 0");
        }
        Animation animation{.name = name, .duration = written["length"]};
        // ReadScore would take "length" for the name of a part.
        written.erase("length");
        const Score score = ReadScore(written, 0);

        // Flatten needs layers of a single target. Within a stack they keep their order, which
        // decides between pictures.
        std::map<std::pair<int, BoneTrack::Property>, std::vector<Layer>> stacks;
        for (const Layer& layer : score.layers) stacks[{layer.bone, layer.property}].push_back(layer);
        for (const auto& [target, layers] : stacks) animation.tracks.push_back(Flatten(layers, animation.duration));
        for (const auto& [time, event] : score.events) animation.events.push_back({time * animation.duration, event});
        // Events at the same time stay in the order they were read, those of motions first.
        std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
        return animation;
    }

private:
    // `depth` is 0 for the animation itself, and more for a motion.
    Score ReadScore(const json& written, int depth) const {
        if (depth > kMostNesting) throw BakeError("it is laid over itself");
        Score score;
        // Motions go in before the animation's own tracks, so that its own pictures can overrule
        // theirs. A motion may use further motions, whose layers are then fitted twice.
        for (const json& use : written.value("with", json::array())) {
            const std::string motion = use.is_string() ? use : use.at("motion");
            Within("motion \"" + motion + '"', [&] {
                AddMotion(ReadScore(ReadJson(_motions / (motion + ".json")), depth + 1), ReadFit(use), score);
            });
        }
        for (const json& event : written.value("events", json::array())) {
            Within("event " + event.dump(), [&] { score.events.push_back({ReadTime(event.at(0)), event.at(1)}); });
        }
        for (const auto& member : written.items()) {
            const std::string& part = member.key();
            if (part == "with" || part == "events") continue;
            Within("part \"" + part + '"', [&] { AddTracks(part, member.value(), depth > 0, score); });
        }
        return score;
    }

    static void AddMotion(const Score& motion, const MotionFit& fit, Score& score) {
        for (const Layer& layer : motion.layers) score.layers.push_back(fit.Apply(layer));
        for (const AnimationEvent& event : motion.events) {
            // An event sounds once for each pass of the motion: at 0.5 with a repeat of 2, it
            // comes at 0.25 and 0.75.
            for (const float time : fit.TimesOf(event.time)) score.events.push_back({time, event.name});
        }
    }

    void AddTracks(const std::string& part, const json& tracks, bool isMotion, Score& score) const {
        const int bone = _rig.FindBone(part);
        // Motions are shared between drawings, so a part that is missing here is skipped; in the
        // animation itself it is an error.
        if (bone < 0 && isMotion) return;
        if (bone < 0) throw BakeError("the drawing has no such part");
        for (const auto& track : tracks.items()) {
            Within(track.key(), [&] {
                try {
                    AddLayer(ReadTrack(_rig, bone, track.key(), track.value()), score);
                } catch (const UnknownPicture&) {
                    // Likewise, a motion loses just the track whose picture is unknown.
                    if (!isMotion) throw;
                }
            });
        }
    }

    static void AddLayer(const Layer& layer, Score& score) {
        // A picture track replaces the earlier ones for its bone, while other properties pile up.
        // AddMotion does not pass through here, so the pictures of several motions can stand side
        // by side until Sum chooses.
        if (layer.property == BoneTrack::Property::Picture) {
            std::erase_if(score.layers, [&](const Layer& overruled) {
                return overruled.bone == layer.bone && overruled.property == layer.property;
            });
        }
        score.layers.push_back(layer);
    }

    const Rig& _rig;
    fs::path _motions;
};

}  // namespace

fs::path AnimationFile(fs::path drawing) {
    // Turns "cat.svg" into "cat.anim.json".
    return drawing.replace_extension(".anim.json");
}

Rig ReadRig(const Drawing& drawing, const fs::path& shared) {
    Rig rig{.bones = {{.name = "root"}}, .skins = drawing.Skins()};
    Within(drawing.File().string(), [&] {
        for (const Drawing::Part& part : drawing.Parts()) {
            const int bone = AddBone(rig, drawing, part);
            // Draw order follows the file, whereas bones may be added earlier as someone's parent.
            // Markers have nothing to draw, but hidden parts are listed.
            if (!part.pictures.empty()) rig.drawOrder.push_back(bone);
        }
    });

    const fs::path file = AnimationFile(drawing.File());
    if (!fs::exists(file)) return rig;
    // Plain json sorts its members by name, so this copy is what keeps the animations in file
    // order. The plain one serves for lookups.
    const auto inFileOrder = ReadJson<nlohmann::ordered_json>(file);
    const json animations = inFileOrder;
    const AnimationReader reader(rig, shared / "motions");
    for (const auto& written : inFileOrder.items()) {
        const std::string& name = written.key();
        rig.animations.push_back(Within(file.string() + ": animation \"" + name + '"',
                                        [&] { return reader.Read(name, ResolveLike(animations, name)); }));
    }
    return rig;
}

}  // namespace hayloft
