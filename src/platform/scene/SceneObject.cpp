/*
 * Builds and rearranges the tree of objects, in which each object is owned by its parent's list of
 * children or by the scene's roots. Siblings finds that list from the parent link, so creating and
 * moving both depend on when the link is set. Activity is stored in each object and passed down
 * the tree when a switch or a parent changes, while destruction is handed to the scene's queue.
 */
#include "platform/scene/SceneObject.h"

#include "platform/reflect/Handlers.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace hayloft {

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _id(World::Get<Scene>().NextId()) {}

SceneObject::~SceneObject() {
    EndLife();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    object._parent = parent;
    object._isActive = !parent || parent->_isActive;
    // Siblings reads the parent set above. The object enters the tree before it gets its
    // transform, because AddComponent already updates the life of what it adds.
    object.Siblings().push_back(std::move(made));
    object._transform = &object.AddComponent<Transform>();
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Layer SceneObject::GetLayer() const {
    if (_layer) return *_layer;
    return _parent ? _parent->GetLayer() : Layer::Default;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    UpdateActivity();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = *_components.emplace_back(type.Create());
    component._object = this;
    component._type = &type;
    // Comes last, so that whatever this sets off finds the object and the type in place.
    component.UpdateLife();
    return component;
}

void SceneObject::Call(std::string_view handlerName) {
    Handlers(*this, handlerName).Call();
}

SceneObject& SceneObject::Copy() const {
    return CopyFor(*_transform)->Object();
}

Component* SceneObject::CopyFor(const Component& own) const {
    return ObjectCopier().CopyObjectOf(own);
}

void SceneObject::Destroy() {
    World::Get<Scene>().DestroyLater(*this);
    for (Component* component : GetComponentsInChildren<Component>()) component->OnDoomed();
}

void SceneObject::DestroyComponent(Component& own) {
    World::Get<Scene>().DestroyLater(own);
    own.OnDoomed();
}

SceneObject::Objects& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Get<Scene>()._roots;
}

// The object must be in its current list. It is held in `self` while it changes lists, since
// erasing the owning pointer would delete it. The second call of Siblings sees the new parent and
// so gives the new list. Poses and activity are left to the caller.
void SceneObject::MoveUnder(SceneObject* parent) {
    Objects& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = parent;
    Siblings().push_back(std::move(self));
}

// The whole subtree changes state before any component hears of it, because a component may rearrange the tree.
void SceneObject::UpdateActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const Ref<Component>& component : affected) {
        // An earlier component in the list may have caused this one to go, hence the test of the
        // Ref.
        if (component) component->UpdateLife();
    }
}

void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActive);
    // Descendants depend on this value alone, so no change here means none below. A child switched
    // off itself stays off when its parent comes on, and its subtree is not visited.
    if (isActive == _isActive) return;
    _isActive = isActive;
    for (const auto& component : _components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : _children) child->MarkActivity(affected);
}

}  // namespace hayloft
