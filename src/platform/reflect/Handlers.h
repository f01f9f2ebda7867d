#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace hayloft {

// The methods of one name on all components of an object, looked up once and called as often as needed.
class Handlers {
public:
    Handlers() = default;
    // An empty name has no handlers. Any other that no component has is logged as an error.
    Handlers(const SceneObject& object, std::string_view name);

    // A handler that takes a float gets the value's x. Once `isCancelled` holds, the remaining ones are left out.
    void Call(Vec3 value = Vec3(0), const std::function<bool()>& isCancelled = {}) const;

private:
    struct Bound {
        Ref<Component> component;
        HandlerMethod method;
    };

    std::vector<Bound> _bound;
};

}  // namespace hayloft
