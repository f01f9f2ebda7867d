#pragma once

#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

class SkeletonRenderer;

// Holds back, while its owner is a piece in the panel or in the hand, what belongs to its place in the picture: its
// puppet's shadow, and objects such as its drop zone.
class Puzzle_ObjectPlugin_Grounded : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Grounded>& type);

    void SetCollect_Complete() override { SetGrounded(true); }

private:
    void init() override;
    void SetGrounded(bool isGrounded);

    Ref<SkeletonRenderer> _puppet;
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace hayloft
