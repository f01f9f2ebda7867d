#pragma once

#include <cstddef>
#include <functional>

namespace hayloft {

// Calls `work` for 0 to count - 1 on all cores. When some calls fail, the rest still run, and one BakeError then
// gives every distinct failure, a line each.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace hayloft
