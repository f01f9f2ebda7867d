#include "platform/system/Process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace hayloft {

void PrepareProcess() {
    // A launcher may start the game with its input, output or error stream closed. The first file opened then takes
    // that number, the display's connection say, and the log would write into it, or a mute put /dev/null over it. So
    // each closed one is held by /dev/null before anything else opens a file.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        const int nowhere = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Open takes the lowest free number, which is this one.
        if (nowhere >= 0 && nowhere != stream) close(nowhere);
    }
    // Past a limit on the size of the files that the program may write, a write then fails with EFBIG, which the
    // writer can say in a line, where the signal would end the game at once.
    std::signal(SIGXFSZ, SIG_IGN);
    // The same for a pipe that nobody reads any more: the log's, when the game was started with its output piped to
    // a program that has ended, or a sound output that writes to one.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace hayloft
