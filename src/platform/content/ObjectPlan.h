#pragma once

#include <list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneObject.h"

namespace hayloft {

struct ComponentPlan {
    const TypeInfo* type;
    std::string label;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
};

// An object of a template, with all its bases and overrides worked in.
struct ObjectPlan {
    std::string name;
    std::string path;
    Vec3 position{0};
    float angle = 0;
    Vec3 scale{1};
    bool isActive = true;
    std::optional<Layer> layer;
    std::vector<ComponentPlan> components;
    std::list<ObjectPlan> children;
};

}  // namespace hayloft
