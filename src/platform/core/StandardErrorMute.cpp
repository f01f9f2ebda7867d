#include "platform/core/StandardErrorMute.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace hayloft {
namespace {

std::mutex muteLock;
int mutes = 0;
// Where standard error went before the first of the mutes: none when it is not muted, or could not be kept.
int unmuted = -1;

}  // namespace

StandardErrorMute::StandardErrorMute() {
    const std::scoped_lock lock(muteLock);
    if (mutes++ > 0) return;
    unmuted = dup(STDERR_FILENO);
    if (unmuted < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

StandardErrorMute::~StandardErrorMute() {
    const std::scoped_lock lock(muteLock);
    if (--mutes > 0 || unmuted < 0) return;
    dup2(unmuted, STDERR_FILENO);
    close(unmuted);
    unmuted = -1;
}

void StandardErrorMute::Write(std::string_view text) {
    const std::scoped_lock lock(muteLock);
    const int into = unmuted >= 0 ? unmuted : STDERR_FILENO;
    while (!text.empty()) {
        const ssize_t written = write(into, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace hayloft
