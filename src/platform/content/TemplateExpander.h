#pragma once

#include <map>
#include <set>

#include "platform/content/Bundle.h"
#include "platform/content/ObjectPlan.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

// Turns a template, with the templates that it is based on, into a plan. docs/templates.md has the rules.
class TemplateExpander {
public:
    explicit TemplateExpander(const Bundle& bundle) : _bundle(bundle) {}

    // Throws a DataError that names the object's path.
    ObjectPlan Expand(const std::string& name, const DataNode& root);

private:
    void Apply(ObjectPlan& plan, const DataNode& node);
    void ApplyBases(ObjectPlan& plan, const DataNode& node);
    void ApplyBase(ObjectPlan& plan, const std::string& name, const DataNode& arguments, std::set<std::string>& used);
    void ApplyKey(ObjectPlan& plan, std::string_view key, const DataNode& value);
    void ApplyChildren(ObjectPlan& plan, const DataNode& children);
    const DataNode& File(const std::string& name);

    const Bundle& _bundle;
    std::map<std::string, DataNode> _files;
    // The bases being applied, outermost first.
    std::vector<std::string> _chain;
};

}  // namespace hayloft
