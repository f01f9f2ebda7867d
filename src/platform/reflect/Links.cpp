/*
 * Finds the object or component that a textual link means, seen from a starting object.
 * ResolveLink splits off the component name after the colon, has ResolvePath walk the steps of the
 * path, then picks the one target that fits. A link that leads nowhere or could mean two things
 * throws a DataError, so no guess is made between equals.
 */
#include "platform/reflect/Links.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/reflect/DataNode.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace hayloft {
namespace {

// The shallowest object of that name under `top`, not looking into `searched`.
SceneObject* FindBelow(SceneObject& top, std::string_view name, const SceneObject* searched = nullptr) {
    // Scans a whole level before it returns, so two matches at the same depth throw, while a
    // deeper one does not matter.
    for (std::vector<SceneObject*> level{&top}; !level.empty();) {
        std::vector<SceneObject*> next;
        SceneObject* found = nullptr;
        for (const SceneObject* parent : level) {
            for (const auto& child : parent->Children()) {
                if (child.get() == searched) continue;
                next.push_back(child.get());
                if (child->Name() != name) continue;
                if (found) throw DataError(fmt::format("\"{}\" could be {} or {}", name, found->Path(), child->Path()));
                found = child.get();
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

// Tries the start, all below it, then each parent in turn with what lies below that. The branch
// just searched is skipped on the way up.
SceneObject* FindNearest(SceneObject& start, std::string_view name) {
    const SceneObject* searched = nullptr;
    for (SceneObject* around = &start; around; searched = around, around = around->Parent()) {
        if (around->Name() == name) return around;
        if (SceneObject* found = FindBelow(*around, name, searched)) return found;
    }
    return nullptr;
}

}  // namespace

// A leading slash makes an empty first step, which climbs to the topmost object. An empty path
// gives the start itself.
SceneObject& ResolvePath(SceneObject& start, std::string_view path) {
    SceneObject* object = &start;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->Parent();
        } else if (step.empty() && isFirst && !path.empty()) {
            while (object->Parent()) object = object->Parent();
        } else if (!step.empty() && step != ".") {
            // Only the first step searches outwards: in "Cow/Udder", Cow may be anywhere around
            // the start, but Udder must be below that Cow, at any depth. After "..", too, the
            // search only goes down.
            object = isFirst ? FindNearest(*object, step) : FindBelow(*object, step);
        }
        if (!object) throw DataError(fmt::format("\"{}\" leads to no object", path));
        isFirst = false;
    }
    return *object;
}

Tracked& ResolveLink(SceneObject& start, std::string_view link, const std::type_info& wanted, bool (*fits)(Tracked&)) {
    // Without this, an empty link would resolve to the start.
    if (link.empty()) throw DataError("a link cannot be empty; none is null");
    const std::vector<std::string_view> sides = Split(link, ':');
    SceneObject& object = ResolvePath(start, sides[0]);
    // Without a colon the object itself comes first, and its components are tried only if it does
    // not fit.
    if (sides.size() == 1 && fits(object)) return object;

    Component* found = nullptr;
    for (const auto& component : object.Components()) {
        if (!fits(*component) || (sides.size() > 1 && component->GetType().Name() != sides[1])) continue;
        if (found) {
            throw DataError(fmt::format("\"{}\" could be the {} or the {}; name one after a colon", link,
                                        found->GetType().Name(), component->GetType().Name()));
        }
        found = component.get();
    }
    if (!found) throw DataError(fmt::format("\"{}\" ({}) is no {}", link, object.Path(), TypeInfo::NameOf(wanted)));
    return *found;
}

}  // namespace hayloft
