/*
 * Runs an Xvfb server as a child process and reads its screen from a file that it keeps in the
 * test's folder. The constructor returns once the server has told its display number through a
 * pipe, and sets DISPLAY for the whole process, so a program that is to draw there must start
 * after it. The destructor unsets DISPLAY, then stops the server and waits for its end.
 */
#include "support/VirtualDisplay.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/WorldTest.h"

namespace hayloft {

VirtualDisplay::VirtualDisplay(IntVec2 size) : _size(size), _folder(TestFolder()) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", _size.x, _size.y);
    _server = fork();
    if (_server == 0) {
        // The setting outlasts exec, so the server is told to end even when its parent dies
        // without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               _folder.c_str(), "-noreset", nullptr);
        // Unlike exit, this runs none of the parent's exit handlers in the child, such as the one
        // that removes the test folders.
        _exit(1);
    }
    // With this copy open, a server that dies early would give no end of file, and the loop would
    // wait out its patience.
    close(ends[1]);

    // The server writes the number that it chose, and a line break, once it is ready.
    constexpr int kPatienceMs = 60'000;
    std::string display = ":";
    pollfd ready{.fd = ends[0], .events = POLLIN};
    for (char digit = 0; poll(&ready, 1, kPatienceMs) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        display += digit;
    }
    close(ends[0]);
    if (display == ":") {
        kill(_server, SIGKILL);
        waitpid(_server, nullptr, 0);
        throw std::runtime_error("cannot start Xvfb");
    }
    setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

Pixels VirtualDisplay::Shot() const {
    // The server keeps its screen at the end of this file, with blue first and no opacity.
    std::ifstream file(_folder / "Xvfb_screen0", std::ios::binary);
    const int length = _size.x * _size.y * Pixels::kRgba;
    Pixels shot(_size);
    std::uint8_t* const bytes = shot.Row(0);
    if (!file.seekg(-length, std::ios::end).read(reinterpret_cast<char*>(bytes), length)) {
        throw std::runtime_error("cannot read the screen of Xvfb");
    }
    for (std::uint8_t* pixel = bytes; pixel < bytes + length; pixel += Pixels::kRgba) {
        std::swap(pixel[0], pixel[2]);
        pixel[3] = UINT8_MAX;
    }
    return shot;
}

}  // namespace hayloft
