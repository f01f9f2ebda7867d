#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace hayloft {

class ContentCheck;
template <class T>
class Type;

// A piece of behaviour or data on a scene object. Its constructor only sets defaults: it runs before the component
// has an object, and sometimes without a world.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const TypeInfo& GetType() const { return *_type; }

    // The first component of the same object that is a T (a class or an interface), or none.
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an active object, and not destroyed.
    bool IsLive() const { return _isLive; }

    // Runs the routine up to its first wait. Does nothing on an inactive object.
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Reports settings that cannot work together. Runs when a template has been read and all its links are set.
    virtual void Check(ContentCheck&) const {}

protected:
    // Once, when the object is first active; all fields and links are set.
    virtual void OnCreate() {}
    // Whenever the component becomes live, and stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    // Inside the call that orders its destruction, for what must not wait for the end of the frame.
    virtual void OnDoomed() {}
    // Only after OnCreate. Everything that is destroyed along with it is still there.
    virtual void OnDestroy() {}

    // A component that says so has its OnFrame before all others.
    virtual bool LeadsFrame() const { return false; }

private:
    friend class Scene;
    friend class SceneObject;

    // Every frame while live. This one takes the component off the frame loop, so overrides must not reach it.
    virtual void OnFrame() { _hasFrameWork = false; }
    void UpdateLife();

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _isDestroyed = false;
    bool _hadFirstFrame = false;
    bool _hasFrameWork = true;
    bool _hadRoutines = false;
};

// Copies the whole object of `original`, and gives the component that stands for it in the copy.
template <class T>
T* Copy(const T& original) {
    return static_cast<T*>(original.Object().CopyFor(original));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> all;
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

}  // namespace hayloft
