#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Service.h"

namespace hayloft {

// Owns the top-level objects, and takes their components through the frame.
class Scene : public Service {
public:
    const SceneObject::Objects& Roots() const { return _roots; }

    // Of all objects, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& root : _roots) {
            for (T* found : root->GetComponentsInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    void Step(FramePhase phase) override;
    void NotifyFocus(bool hasFocus);
    // Destroys every object at once. Not for use inside a frame.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    int NextId() { return ++_lastId; }
    void Welcome(Component& component);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }

    void RunFirstFrames();
    void RunFrames();
    void RunDestruction();
    static void Retire(const std::vector<Component*>& components);

    SceneObject::Objects _roots;
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<Component>> _workers;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    int _lastId = 0;
};

}  // namespace hayloft
