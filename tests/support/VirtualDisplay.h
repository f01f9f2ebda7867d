#pragma once

#include <sys/types.h>

namespace hayloft {

// An X server of the test's own, 800x600, which DISPLAY names while this exists.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t _server = 0;
};

}  // namespace hayloft
