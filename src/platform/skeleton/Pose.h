#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/skeleton/Rig.h"

namespace hayloft {

// How one bone differs from its rest.
struct BonePose {
    glm::vec2 move{0};
    glm::vec2 scale{1};
    float turn = 0;
    float alpha = 1;
    int picture = kNoPicture;
};

// Where a bone ends up once it has followed its parents.
struct PlacedBone {
    glm::mat3x2 matrix{1};  // From the space around its pivot to the puppet's.
    float alpha = 1;
    int picture = kNoPicture;
};

// The attitude of a puppet at one moment.
class Pose {
public:
    void SetToRest(const Rig& rig);
    // Overwrites what the animation has tracks for.
    void Apply(const Animation& animation, float time);
    // Moves back toward another pose of the same rig: 0 changes nothing, 1 goes all the way. Pictures stay.
    void BlendToward(const Pose& other, float amount);
    // Fills `placed` with one entry a bone.
    void Place(const Rig& rig, std::vector<PlacedBone>& placed) const;

private:
    std::vector<BonePose> _bones;
};

}  // namespace hayloft
