#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/core/Ref.h"

namespace hayloft {

class Component;
class Transform;
class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

// Which camera draws an object.
NAMED_ENUM(Layer, Default, UI);

// A named place in the scene's tree. It owns its children and its components, of which the first is its transform.
// Include Component.h to use it.
class SceneObject : public Tracked {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    // An empty, active object; without a parent it stands at the top level.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top level down, joined by slashes.
    std::string Path() const;
    // Positive, and never given twice in a world.
    int Id() const { return _id; }
    Transform& GetTransform() const { return *_transform; }

    // An object without a layer of its own is on its parent's.
    Layer GetLayer() const;
    void SetLayer(Layer layer) { _layer = layer; }

    SceneObject* Parent() const { return _parent; }
    const Objects& Children() const { return _children; }
    bool IsWithin(const SceneObject& ancestor) const;

    // Active itself, and so are all its ancestors.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(const TypeInfo& type);
    // Needs "platform/reflect/Type.h".
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Of this object and everything under it, active or not, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> all = GetComponents<T>();
        for (const auto& child : _children) {
            for (T* found : child->GetComponentsInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    // Calls the handler of that name on every component that has it. A name that none has is logged as an error.
    void Call(std::string_view handlerName);

    // A copy of the subtree with its described fields, at the top level, whose local pose is the original's.
    // Links into the subtree point into the copy.
    SceneObject& Copy() const;
    Component* CopyFor(const Component& own) const;

    // These take effect at the end of the frame.
    void Destroy();
    void DestroyComponent(Component& own);

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectCopier;

    explicit SceneObject(std::string name);
    Objects& Siblings() const;
    void MoveUnder(SceneObject* parent);
    void UpdateActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);

    std::string _name;
    int _id;
    std::optional<Layer> _layer;
    bool _isActiveSelf = true;
    bool _isActive = true;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    Objects _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace hayloft
