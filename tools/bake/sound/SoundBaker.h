#pragma once

#include <filesystem>
#include <ostream>

#include "bake/util/Cache.h"

namespace hayloft {

// Bakes the recipes in `folder` into the zip file `bundle`. Only clips whose recipe or sources changed are made anew.
// Content without recipes has no such bundle.
void BakeSounds(const std::filesystem::path& folder, const std::filesystem::path& bundle, const Cache& cache,
                std::ostream& report);

}  // namespace hayloft
