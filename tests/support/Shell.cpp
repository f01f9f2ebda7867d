#include "support/Shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/content/Resources.h"
#include "support/WorldTest.h"

namespace hayloft {

Outcome Shell(const std::string& command, std::chrono::seconds patience) {
    // A file rather than a pipe: a helper that the command starts and leaves running, such as a message bus, may
    // hold a pipe open long after the command itself has ended.
    static std::atomic<int> commands = 0;
    const std::string file = (TestFolder() / fmt::format("command-{}.txt", commands++)).string();
    std::string shell = "sh", option = "-c", line = command;
    char* const arguments[] = {shell.data(), option.data(), line.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec, as the test may have threads.
        setpgid(0, 0);
        if (const int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execve("/bin/sh", arguments, environ);
        _exit(127);
    }

    int status = 0;
    bool isOverdue = false;
    for (const auto end = std::chrono::steady_clock::now() + patience; waitpid(child, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > end) {
            // The whole group, so that nothing the command started goes on writing.
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            isOverdue = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ostringstream output;
    output << std::ifstream(file).rdbuf();
    if (isOverdue) ADD_FAILURE() << command << " did not end within " << patience.count() << " s:\n" << output.str();
    return {WIFEXITED(status) && !isOverdue ? WEXITSTATUS(status) : -1, output.str()};
}

std::string GameCommand(const std::string& sound) {
    return fmt::format("XDG_DATA_HOME='{}' {} '{}'", TestFolder().string(), sound,
                       (ProgramFolder() / "hayloft").string());
}

void Xdotool(const std::string& steps) {
    const Outcome outcome = Shell("xdotool search --sync --name Hayloft " + steps);
    EXPECT_EQ(outcome.status, 0) << steps << ": " << outcome.output;
}

}  // namespace hayloft
