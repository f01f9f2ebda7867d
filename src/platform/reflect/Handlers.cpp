/*
 * Binds a handler name to the methods that an object's components list under it, and calls them in
 * the order of the components. The constructor does the lookup through each component's TypeInfo;
 * Call then lets std::visit choose the Invoke overload that suits the method's signature.
 */
#include "platform/reflect/Handlers.h"

#include "platform/core/Log.h"

namespace hayloft {
namespace {

void Invoke(Component& component, void (Component::*method)(), Vec3) {
    (component.*method)();
}

void Invoke(Component& component, void (Component::*method)(float), Vec3 value) {
    (component.*method)(value.x);
}

void Invoke(Component& component, void (Component::*method)(Vec3), Vec3 value) {
    (component.*method)(value);
}

}  // namespace

Handlers::Handlers(const SceneObject& object, std::string_view name) {
    if (name.empty()) return;
    for (const auto& component : object.Components()) {
        if (const HandlerMethod* method = component->GetType().FindHandler(name)) {
            _bound.push_back({component.get(), *method});
        }
    }
    if (_bound.empty()) Log::Error("{} has no handler \"{}\"", object.Path(), name);
}

void Handlers::Call(Vec3 value, const std::function<bool()>& isCancelled) const {
    for (const Bound& bound : _bound) {
        if (isCancelled && isCancelled()) return;
        // Tested just before each call, since an earlier handler may have changed the scene.
        if (bound.component) std::visit([&](auto method) { Invoke(*bound.component, method, value); }, bound.method);
    }
}

}  // namespace hayloft
