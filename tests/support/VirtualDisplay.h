#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/render/Pixels.h"

namespace hayloft {

// An X server of the test's own, which DISPLAY names while this exists.
class VirtualDisplay {
public:
    static constexpr IntVec2 kSize{800, 600};

    explicit VirtualDisplay(IntVec2 size = kSize);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // What it shows now, whichever program drew that.
    Pixels Shot() const;

private:
    IntVec2 _size;
    std::filesystem::path _folder;
    pid_t _server = 0;
};

}  // namespace hayloft
