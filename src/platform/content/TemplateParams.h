#pragma once

#include <set>
#include <string>

#include "platform/reflect/DataNode.h"

namespace hayloft {

// The body of the template `name` with each "$param" replaced by its argument or its default. Adds the names of the
// template's parameters to `declared`. Throws a DataError.
DataNode FillInParams(const std::string& name, const DataNode& file, const DataNode& arguments,
                      std::set<std::string>& declared);

}  // namespace hayloft
