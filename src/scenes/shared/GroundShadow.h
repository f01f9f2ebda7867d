#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// Leaves a shadow on the ground under whatever hops above it, and shrinks it the higher that goes.
//     "GroundShadow": {"_body": "Body", "_shadow": "Shadow"}
class GroundShadow : public Component {
public:
    static void Describe(Type<GroundShadow>& type);

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    // What hops, and the shadow that it leaves behind, with the size that the shadow has at rest.
    Ref<Transform> _body;
    Ref<Transform> _shadow;
    Vec2 _restScale{1};
};

}  // namespace hayloft
