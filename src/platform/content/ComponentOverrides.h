#pragma once

#include "platform/content/ObjectPlan.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

// Lays the "components" of a template's object over those that it has from its bases. Throws a DataError.
void OverrideComponents(std::vector<ComponentPlan>& components, const DataNode& overrides);

}  // namespace hayloft
