#include "support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace hayloft {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    _server = fork();
    if (_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
        _exit(1);
    }
    close(ends[1]);

    // The server writes the number that it chose, and a line break, once it is ready.
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("cannot start Xvfb");
    setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

}  // namespace hayloft
