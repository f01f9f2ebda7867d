#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

class IBee_BeeObject;
class Puzzle_Object;

// A spot on one of the scene's objects where a bee lands and stays a while.
class Bee_BeesPoint : public Component {
public:
    static void Describe(Type<Bee_BeesPoint>& type);

    // Whether its object is placed, and is one that bees land on.
    bool CheckConnect() const;
    float GetDelay() const;
    // What the bee plays here. With the empty text it keeps hovering.
    std::string GetAnimKey() const;

    Vec2 Position() const { return _transform->Position(); }
    // Each of these may be none.
    IBee_BeeObject* BeeObject() const;
    Transform* TransformConnect() const { return _transformConnect; }

private:
    Ref<Transform> _transform;
    Ref<Puzzle_Object> _puzzleObject;
    // Carries the bee while it stays, so that it moves with the object.
    Ref<Transform> _transformConnect;
    Vec2 _delayRange{0};
    std::vector<std::string> _animKeys;
};

}  // namespace hayloft
