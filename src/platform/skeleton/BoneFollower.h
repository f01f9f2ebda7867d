#pragma once

#include <string>

#include "platform/skeleton/SkeletonRenderer.h"

namespace hayloft {

// Keeps its object on the pivot of a puppet's bone, at the object's own depth.
class BoneFollower : public Component {
public:
    static void Describe(Type<BoneFollower>& type);
    void Check(ContentCheck& check) const override;

    // Happens by itself in every frame, once the puppets have moved.
    void Follow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SkeletonRenderer> _puppet;
    std::string _bone;
    bool _turns = true;
    // Its local scale is the bone's, so that it squashes and stretches along.
    bool _scales = false;
};

}  // namespace hayloft
