/*
 * Turns animation tracks into placed bones. SetToRest comes first, since it sizes the list that
 * the other methods index; then animations are applied, poses may be blended, and Place follows
 * the parents to give matrices in the puppet's space.
 */
#include "platform/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace hayloft {
namespace {

glm::vec2 Sample(const BoneTrack& track, float time) {
    // Finds the first key after `time`. Before the first key its value holds, and after the last
    // key that one's does. Keys of 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s. Of keys with equal
    // times the last counts, so the division below never has a zero span.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &BoneTrack::Key::time);
    if (next == track.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == track.keys.end() || track.property == BoneTrack::Property::Picture) return last->value;
    return glm::mix(last->value, next->value, (time - last->time) / (next->time - last->time));
}

}  // namespace

void Pose::SetToRest(const Rig& rig) {
    _bones.resize(rig.bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i] = {.picture = rig.bones[i].restPicture};
}

void Pose::Apply(const Animation& animation, float time) {
    using enum BoneTrack::Property;
    for (const BoneTrack& track : animation.tracks) {
        const glm::vec2 value = Sample(track, time);
        BonePose& bone = _bones[track.bone];
        switch (track.property) {
            case Turn:
                bone.turn = value.x;
                break;
            case Move:
                bone.move = value;
                break;
            case Scale:
                bone.scale = value;
                break;
            case Alpha:
                bone.alpha = value.x;
                break;
            case Picture:
                bone.picture = static_cast<int>(value.x);
                break;
        }
    }
}

void Pose::BlendToward(const Pose& other, float amount) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        BonePose& bone = _bones[i];
        const BonePose& goal = other._bones[i];
        bone.move = glm::mix(bone.move, goal.move, amount);
        bone.scale = glm::mix(bone.scale, goal.scale, amount);
        bone.alpha = glm::mix(bone.alpha, goal.alpha, amount);
        // The short way round, or a wheel that has just made a full turn would spin back.
        bone.turn += std::remainder(goal.turn - bone.turn, 360.0f) * amount;
    }
}

void Pose::Place(const Rig& rig, std::vector<PlacedBone>& placed) const {
    placed.resize(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        const BonePose& bone = _bones[i];
        // The rig lists parents before children, so the parent's entry has already been filled in
        // this call. A bone without a parent starts from the identity.
        const PlacedBone parent = rig.bones[i].parent < 0 ? PlacedBone{} : placed[rig.bones[i].parent];
        const float cosine = std::cos(glm::radians(bone.turn));
        const float sine = std::sin(glm::radians(bone.turn));
        // The axes are directions and take a 0, which leaves out the parent's shift; the pivot is
        // a point and takes a 1. A turn of 90 degrees sends the x axis to (0, 1) and the y axis to
        // (-1, 0).
        placed[i] = {.matrix = {parent.matrix * glm::vec3(cosine, sine, 0) * bone.scale.x,
                                parent.matrix * glm::vec3(-sine, cosine, 0) * bone.scale.y,
                                parent.matrix * glm::vec3(rig.bones[i].offset + bone.move, 1)},
                     .alpha = parent.alpha * bone.alpha,
                     .picture = bone.picture};
    }
}

}  // namespace hayloft
