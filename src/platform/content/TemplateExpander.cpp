/*
 * Works a template and the templates it is based on into one ObjectPlan. Apply lays a node over a
 * plan: first its bases, which go through Apply themselves, then its own keys on top, down through
 * the children. _chain holds the templates being applied at the moment, for finding loops and for
 * naming the file in errors, and _files keeps those already parsed.
 */
#include "platform/content/TemplateExpander.h"

#include <fmt/format.h>

#include "platform/content/ComponentOverrides.h"
#include "platform/content/TemplateParams.h"
#include "platform/core/Text.h"
#include "platform/reflect/FieldValues.h"

namespace hayloft {
namespace {

// An error that names its object already.
class PlacedError : public DataError {
    using DataError::DataError;
};

// The shallowest descendant of that name.
ObjectPlan& FindInside(ObjectPlan& top, std::string_view name) {
    // Goes down level by level and stops at the first that has the name, so a deeper object of the
    // same name is hidden rather than an error. The top itself is not looked at.
    for (std::vector<ObjectPlan*> level{&top}; !level.empty();) {
        std::vector<ObjectPlan*> next;
        for (ObjectPlan* parent : level) {
            for (ObjectPlan& child : parent->children) next.push_back(&child);
        }
        const auto count = std::ranges::count(next, name, &ObjectPlan::name);
        if (count > 1) throw DataError(fmt::format("several objects inside are named \"{}\"", name));
        if (count == 1) return **std::ranges::find(next, name, &ObjectPlan::name);
        level = std::move(next);
    }
    throw DataError(fmt::format("no object inside is named \"{}\"", name));
}

}  // namespace

ObjectPlan TemplateExpander::Expand(const std::string& name, const DataNode& root) {
    ObjectPlan plan{.name = name, .path = name};
    Apply(plan, root);
    return plan;
}

void TemplateExpander::Apply(ObjectPlan& plan, const DataNode& node) {
    std::string_view place = "base";
    try {
        // Comes before the node's own keys wherever "base" stands among them, so that those
        // override what the bases set. Errors from here are reported under "base".
        ApplyBases(plan, node);
        for (const auto& [key, value] : node.Members()) {
            place = key;
            ApplyKey(plan, key, value);
        }
    } catch (const PlacedError&) {
        // The innermost Apply has put in its path and file; the outer ones pass the error on, or
        // they would add theirs as well.
        throw;
    } catch (const DataError& error) {
        const std::string source = _chain.empty() ? "" : fmt::format(" (in {}.json)", _chain.back());
        throw PlacedError(fmt::format("{}{}: {}: {}", plan.path, source, place, error.what()));
    }
}

void TemplateExpander::ApplyBases(ObjectPlan& plan, const DataNode& node) {
    if (!node.Has("base") && !node.Has("with")) return;
    const DataNode bases = node["base"];
    const DataNode arguments = node.Has("with") ? node["with"] : DataNode(nlohmann::ordered_json::object());
    std::set<std::string> used;
    // A single base is treated as a list of one. Later bases are laid over earlier ones.
    for (const DataNode& base : bases.IsList() ? bases.Items() : std::vector{bases}) {
        ApplyBase(plan, base.Text(), arguments, used);
    }
    for (const auto& [name, value] : arguments.Members()) {
        // Checked after the last base, since it is enough that one of them takes an argument. A
        // misspelt name ends up here.
        if (!used.contains(std::string(name))) throw DataError(fmt::format("none takes \"{}\"", name));
    }
}

void TemplateExpander::ApplyBase(ObjectPlan& plan, const std::string& name, const DataNode& arguments,
                                 std::set<std::string>& used) {
    // Looks at the templates still being applied, so two objects may share a base, but none may
    // lead back to itself: with "a" and "b" in the chain, asking for "a" reports "a > b > a".
    if (std::ranges::count(_chain, name) > 0) {
        throw DataError(
            fmt::format("templates are based on each other in a loop: {} > {}", fmt::join(_chain, " > "), name));
    }
    const DataNode body = FillInParams(name, File(name), arguments, used);
    // Pushed after the file was read and filled in, so an error in those steps names the template
    // that asked for it, and one in the body names this one.
    _chain.push_back(name);
    Apply(plan, body);
    _chain.pop_back();
}

void TemplateExpander::ApplyKey(ObjectPlan& plan, std::string_view key, const DataNode& value) {
    if (key == "position") {
        ReadValue(plan.position, value, {});
    } else if (key == "z") {
        plan.position.z = value.Float();
    } else if (key == "angle") {
        plan.angle = value.Float();
    } else if (key == "scale" && value.IsNumber()) {
        // One number scales x and y and sets z to 1: 2 gives (2, 2, 1).
        plan.scale = {Vec2(value.Float()), 1};
    } else if (key == "scale") {
        ReadValue(plan.scale, value, {});
    } else if (key == "active") {
        plan.isActive = value.Bool();
    } else if (key == "layer") {
        ReadValue(plan.layer, value, {});
    } else if (key == "components") {
        OverrideComponents(plan.components, value);
    } else if (key == "children") {
        ApplyChildren(plan, value);
    } else if (key == "inside") {
        for (const auto& [path, node] : value.Members()) {
            ObjectPlan* inner = &plan;
            // Each step searches from the object found before, at any depth: "arm/hand" is the
            // nearest "hand" somewhere below the nearest "arm". The objects must be in the plan
            // already, from a base or from a "children" key handled earlier.
            for (const std::string_view step : Split(path, '/')) inner = &FindInside(*inner, step);
            Apply(*inner, node);
        }
    } else if (key != "base" && key != "with") {
        // The two that are let through were dealt with in ApplyBases.
        throw DataError("unknown key");
    }
}

void TemplateExpander::ApplyChildren(ObjectPlan& plan, const DataNode& children) {
    for (const auto& [name, node] : children.Members()) {
        // A child that a base brought is changed in place and keeps its position in the list; a
        // new name goes to the end.
        auto child = std::ranges::find(plan.children, name, &ObjectPlan::name);
        if (child == plan.children.end()) {
            child =
                plan.children.insert(child, {.name = std::string(name), .path = fmt::format("{}/{}", plan.path, name)});
        }
        // Null drops an inherited child. For an unknown name it removes the one just added, so
        // nothing changes.
        if (node.IsNull()) {
            plan.children.erase(child);
        } else {
            Apply(*child, node);
        }
    }
}

const DataNode& TemplateExpander::File(const std::string& name) {
    auto file = _files.find(name);
    if (file != _files.end()) return file->second;
    const std::string text = _bundle.Require(name + ".json");
    try {
        // Kept only once it has parsed, so later objects with this base reuse it.
        return _files.emplace(name, DataNode::Parse(text)).first->second;
    } catch (const DataError& error) {
        // Names the file here because the chain does not hold it yet.
        throw DataError(fmt::format("{}.json: {}", name, error.what()));
    }
}

}  // namespace hayloft
