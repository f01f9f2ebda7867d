#pragma once

#include <filesystem>

#include "bake/util/Cache.h"

namespace hayloft {

// Bakes the recipes in `folder` into the zip file `bundle`. Only clips whose recipe or sources changed are made anew.
// Returns whether the bundle had to be written.
bool BakeSounds(const std::filesystem::path& folder, const std::filesystem::path& bundle, const Cache& cache);

}  // namespace hayloft
