#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Object_UpdaterValue;
class ObjectSize;
class Puzzle_Point;
class SkeletonRenderer;
class SpriteRenderer;

// Something that a target point does when its piece is picked up, let go or placed.
class Puzzle_PointPlugin : public Component {
public:
    void Init(Puzzle_Point* puzzlePoint);

    virtual void Show() {}
    virtual void Hide() {}
    virtual void Collect(float /*time*/) {}

protected:
    virtual void init() {}

    Ref<Puzzle_Point> _puzzlePoint;
};

// The silhouette, which pulses while its piece is held.
class Puzzle_PointPlugin_Alpha : public Puzzle_PointPlugin {
public:
    static void Describe(Type<Puzzle_PointPlugin_Alpha>& type);

    void Show() override;
    void Hide() override;
    void Collect(float time) override;

private:
    void init() override;
    void OnUpdateValue_Update();

    Ref<Object_UpdaterValue> _updaterValue;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::vector<Ref<SkeletonRenderer>> _skeletonRenderers;
};

// The target's extent, which the panel slides clear of.
class Puzzle_PointPlugin_Size : public Puzzle_PointPlugin {
public:
    static void Describe(Type<Puzzle_PointPlugin_Size>& type);

    ObjectSize* GetObjectSize() const { return _objectSize; }

private:
    Ref<ObjectSize> _objectSize;
};

}  // namespace hayloft
