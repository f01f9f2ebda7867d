#pragma once

#include <physfs.h>

#include "platform/core/RegularFile.h"

namespace hayloft {

// PhysFS's way into a file that the game has opened itself, so that what it mounts is the file that was checked.
// PhysFS owns what this gives once a mount has taken it, and destroys it when it unmounts.
PHYSFS_Io* ReaderOf(RegularFile file);

}  // namespace hayloft
