#pragma once

#include <map>
#include <string>

#include "platform/content/Bundle.h"
#include "platform/render/Sprite.h"

namespace hayloft {

// The sprites of one bundle, on the texture pages that the baker packed them into.
class Atlas {
public:
    // The name is the atlas's folder in the bundle. A DataError, and a page found damaged later, name the bundle's
    // file.
    static Asset<Atlas> Load(Bundle& bundle, const std::string& name);

    const Sprite* Find(const std::string& name) const;

private:
    std::map<std::string, Sprite> _sprites;
};

}  // namespace hayloft
