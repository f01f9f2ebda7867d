#include "platform/system/Process.h"

#include <csignal>

namespace hayloft {

void PrepareProcess() {
    // Past a limit on the size of the files that the program may write, a write then fails with EFBIG, which the
    // writer can say in a line, where the signal would end the game at once.
    std::signal(SIGXFSZ, SIG_IGN);
    // The same for a pipe that nobody reads any more: the log's, when the game was started with its output piped to
    // a program that has ended, or a sound output that writes to one.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace hayloft
