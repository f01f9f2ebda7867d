#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

inline constexpr int kNoPicture = -1;
// The part of a drawing that lies on the ground under it.
inline constexpr std::string_view kShadowPart = "shadow";

// One part of a puppet: a joint, and the pictures that can hang from it.
struct Bone {
    std::string name;
    int parent = -1;
    glm::vec2 offset{0};  // Of its pivot from its parent's, at rest.
    std::vector<std::string> pictures;
    int restPicture = kNoPicture;
};

// How one property of one bone changes. Numbers run straight from key to key; pictures switch.
struct BoneTrack {
    enum class Property { Turn, Move, Scale, Alpha, Picture };
    struct Key {
        float time;
        glm::vec2 value;  // A property with one number uses x.
    };

    int bone = 0;
    Property property = Property::Turn;
    std::vector<Key> keys;  // Never empty, in order of time.
};

// A named moment of an animation.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

// A motion of a whole puppet. Times are in seconds.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // In order of time.
};

// A cut-out puppet without its pixels. Lengths are world units with y up; turns are degrees anticlockwise.
struct Rig {
    std::vector<Bone> bones;         // The root first, and every parent before its children.
    std::vector<int> drawOrder;      // Bones, from the back to the front.
    std::vector<std::string> skins;  // The default first.
    std::vector<Animation> animations;

    // The index of a bone, or -1.
    int FindBone(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace hayloft
