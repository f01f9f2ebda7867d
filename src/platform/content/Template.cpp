/*
 * Turns a template into objects in separate passes. TemplateExpander works out the plan, Raise
 * creates the whole tree with its components and sets their fields aside, then the fields are
 * read, and at last the components check themselves. A DataError on the way destroys the tree.
 */
#include "platform/content/Template.h"

#include "platform/content/ContentCheck.h"
#include "platform/content/TemplateExpander.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace hayloft {
namespace {

// A component that exists and waits for its fields.
struct Unread {
    Component* component;
    DataNode fields;
};

void Raise(ObjectPlan& plan, SceneObject& object, std::vector<Unread>& unread) {
    object.GetTransform().SetLocalPosition(plan.position);
    object.GetTransform().SetLocalAngle(plan.angle);
    object.GetTransform().SetLocalScale(plan.scale);
    if (plan.layer) object.SetLayer(*plan.layer);
    for (ComponentPlan& component : plan.components) {
        // The fields are moved out, so the plan is spent afterwards. Reading them has to wait
        // until the tree stands, so that what a field refers to in it exists.
        unread.push_back({&object.AddComponent(*component.type), DataNode(std::move(component.fields))});
    }
    for (ObjectPlan& childPlan : plan.children) {
        SceneObject& child = SceneObject::Create(childPlan.name, &object);
        child.SetActive(childPlan.isActive);
        Raise(childPlan, child, unread);
    }
}

template <class Step>
void ForEach(const std::vector<Unread>& all, Step step) {
    for (const Unread& one : all) {
        try {
            step(*one.component, one.fields);
        } catch (const DataError& error) {
            // Puts the place before the error, which starts with the field, as in "door/handle:
            // Hinge.angle: too wide".
            throw DataError(fmt::format("{}: {}.{}", one.component->Object().Path(), one.component->GetType().Name(),
                                        error.what()));
        }
    }
}

}  // namespace

SceneObject* Template::Load(Bundle& bundle, const std::string& name) {
    try {
        // "props/door" reads props/door.json and names the object "door". Without a slash rfind
        // gives npos, which plus 1 is 0, so the whole name is taken.
        return &Build(bundle, name.substr(name.rfind('/') + 1), DataNode::Parse(bundle.Require(name + ".json")));
    } catch (const DataError& error) {
        Log::Error("{}.json: {}", name, error.what());
        return nullptr;
    }
}

SceneObject& Template::Build(Bundle& bundle, const std::string& objectName, const DataNode& data) {
    ObjectPlan plan = TemplateExpander(bundle).Expand(objectName, data);
    SceneObject& root = SceneObject::Create(objectName);
    // Stays so for the caller: Raise applies "active" to children, not to the root.
    root.SetActive(false);
    try {
        std::vector<Unread> unread;
        Raise(plan, root, unread);
        ForEach(unread, [&](Component& component, const DataNode& fields) {
            component.GetType().Read(&component, fields, {&component.Object(), &bundle});
        });
        // A pass of its own, so that a Check can rely on the fields of the other components as
        // well as its own.
        ForEach(unread, [](const Component& component, const DataNode&) {
            ContentCheck check;
            component.Check(check);
        });
    } catch (const DataError&) {
        root.Destroy();
        throw;
    }
    return root;
}

}  // namespace hayloft
