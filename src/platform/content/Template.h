#pragma once

#include <string>

#include "platform/content/Bundle.h"
#include "platform/reflect/DataNode.h"
#include "platform/scene/Component.h"

namespace hayloft {

// Makes objects from a template. They come as an inactive top-level object with all fields and links set, which
// the caller activates, or copies and then destroys.
class Template {
public:
    // The file `name`.json of the bundle; the object takes the name's last step. When the file is missing or wrong:
    // one error line naming the file, the object's path and the field, and none.
    static SceneObject* Load(Bundle& bundle, const std::string& name);

    // The same from data at hand. Throws a DataError.
    static SceneObject& Build(Bundle& bundle, const std::string& objectName, const DataNode& data);
};

}  // namespace hayloft
