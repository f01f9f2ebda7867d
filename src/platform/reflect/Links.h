#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/scene/SceneObject.h"

namespace hayloft {

// The object that a path such as "Cow/Udder" or "../.." leads to (see docs/templates.md). Throws a DataError.
SceneObject& ResolvePath(SceneObject& start, std::string_view path);

// The object or the one component that a link such as "Cow/Udder:SpriteRenderer" names and that `fits`.
Tracked& ResolveLink(SceneObject& start, std::string_view link, const std::type_info& wanted, bool (*fits)(Tracked&));

}  // namespace hayloft
