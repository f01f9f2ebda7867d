/*
 * Looks a sprite up by name in the bundle's atlas.
 */
#include "platform/render/Sprite.h"

#include <fmt/core.h>

#include "platform/reflect/DataNode.h"
#include "platform/render/Atlas.h"

namespace hayloft {

Asset<Sprite> Sprite::Load(Bundle& bundle, const std::string& name) {
    const Asset<Atlas> atlas = bundle.LoadAndKeep<Atlas>("atlas");
    const Sprite* sprite = atlas->Find(name);
    if (!sprite) throw DataError(fmt::format("unknown picture \"{}\"", name));
    // The pointer is to the sprite but shares ownership of the atlas, which therefore lives as
    // long.
    return {atlas, sprite};
}

}  // namespace hayloft
