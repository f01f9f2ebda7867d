#include "platform/core/StandardErrorMute.h"

#include <fcntl.h>
#include <unistd.h>

namespace hayloft {

StandardErrorMute::StandardErrorMute() : _original(dup(STDERR_FILENO)) {
    if (_original < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

StandardErrorMute::~StandardErrorMute() {
    if (_original < 0) return;
    dup2(_original, STDERR_FILENO);
    close(_original);
}

}  // namespace hayloft
