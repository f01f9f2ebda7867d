#pragma once

#include <map>
#include <string>

#include "bake/bundle/SpriteCutter.h"
#include "bake/util/ZipWriter.h"

namespace hayloft {

// Packs sprites onto pages and adds these to the bundle with their index (docs/drawings.md has the layout).
// Returns the number of pixels on all pages.
size_t WriteAtlas(const std::map<std::string, CutSprite>& sprites, ZipWriter& bundle);

}  // namespace hayloft
