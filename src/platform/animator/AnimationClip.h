#pragma once

#include <string>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/core/Math.h"
#include "platform/core/NamedEnum.h"
#include "platform/scene/Routine.h"

namespace hayloft {

// Keyed poses for the objects under an animator. Its file is described in docs/templates.md.
struct AnimationClip {
    NAMED_MEMBER_ENUM(Property, position, angle, scale, alpha);

    // One property of one object over time. An angle and an alpha use x only.
    struct Track {
        struct Key {
            // A share of the clip's length.
            float time;
            Vec2 value;
        };

        std::string object;
        Property property;
        std::vector<Key> keys;

        // Each key is reached with a soft start and stop.
        Vec2 ValueAt(float time) const;
    };

    static Asset<AnimationClip> Load(Bundle& bundle, const std::string& path);
    // Looks among the resources on a later frame, so that many clips do not stall one. `loaded` may end as none.
    static Routine LoadAsync(std::string path, Asset<AnimationClip>& loaded);

    // The last step of its path.
    std::string name;
    // In seconds.
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

}  // namespace hayloft
