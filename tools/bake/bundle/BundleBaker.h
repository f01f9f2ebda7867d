#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "bake/util/Cache.h"

namespace hayloft {

// Brings the bundles in `output` up to date: one for each screen of `folders[0]`, and resources.zip. Names that the
// first folder lacks are looked up in the others. Each bundle that is made gets a line in `report`.
void BakeBundles(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& font,
                 const std::filesystem::path& output, const Cache& cache, std::ostream& report);

}  // namespace hayloft
