/*
 * Starts and ends the programs beside a test, opens sockets for them, and asks the sound server
 * questions through pactl. StartProgram is the base: the recorder is started through it, and
 * EndProgram takes the pid that it returns. The waits poll, with a short sleep between tries,
 * until a deadline on the steady clock. EnvironmentChange alters this process's variables, which
 * later children inherit unless StartProgram is given others.
 */
#include "play/Programs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "play/Capture.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kGlance = std::chrono::milliseconds(20);

}  // namespace

// Throws only when the fork fails. A program that cannot be run still gives the caller a pid, and
// its child exits with 127, or with 1 when its files or sockets cannot be put in place.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const std::vector<int>& sockets) {
    // Made before the fork: the child of a process with other threads may only make calls that take no lock, such as
    // an allocation, until it runs the program.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        // An inherited variable that is also given anew is left out, so that each given name does
        // not appear twice with different values.
        if (std::ranges::none_of(environment, [&](const auto& change) { return change.first == name; })) {
            variables.emplace_back(*variable);
        }
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    // The service manager's way: the sockets from the first descriptor after the standard ones on, and a count that
    // names the program, so that its own children do not take them for theirs. The program's number is written in
    // once it is known.
    constexpr int kFirstSocket = 3;
    const std::string listenPid = "LISTEN_PID=";
    if (!sockets.empty()) {
        variables.push_back(fmt::format("LISTEN_FDS={}", sockets.size()));
        // Room for the longest pid, filled with zeros, so that whatever the digits leave over ends
        // the string. It must stay the last variable, since the child finds it by its place.
        variables.push_back(listenPid + std::string(std::numeric_limits<pid_t>::digits10 + 1, '\0'));
    }
    std::vector<char*> envp;
    // The pointers lead into the strings themselves, so they are taken once the list is complete:
    // growing it could move them.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string errorsFile = output.string() + ".log";

    const pid_t child = fork();
    if (child == 0) {
        // Linux sends this signal when the thread that forked ends, so that thread must live as
        // long as the program is needed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int into = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // The copies that dup2 makes stay open in the program, while the originals close
        // themselves as it starts.
        if (into < 0 || errors < 0 || dup2(into, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(1);
        for (size_t index = 0; index < sockets.size(); ++index) {
            const int to = kFirstSocket + static_cast<int>(index);
            // One already in its place would keep its mark to be closed as the program starts; only a copy loses it.
            if ((sockets[index] == to ? fcntl(to, F_SETFD, 0) : dup2(sockets[index], to)) < 0) _exit(1);
        }
        if (!sockets.empty()) {
            // The last entry is the closing null, so the one before it is LISTEN_PID.
            char* digit = envp[envp.size() - 2] + listenPid.size();
            char reversed[std::numeric_limits<pid_t>::digits10 + 1];
            int count = 0;
            // Done by hand to avoid a formatting call that might allocate. For 1234 the digits
            // come out as 4, 3, 2, 1 and are then written backwards.
            for (pid_t rest = getpid(); rest > 0; rest /= 10) reversed[count++] = static_cast<char>('0' + rest % 10);
            while (count > 0) *digit++ = reversed[--count];
        }
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when the program could not be run. Unlike exit, _exit runs none of the
        // parent's exit handlers and flushes none of its buffers a second time.
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start " + arguments[0]);
    return child;
}

void EndProgram(pid_t& program) {
    if (program < 0) return;
    // A stopped process does not act on SIGTERM until it is continued.
    kill(program, SIGCONT);
    kill(program, SIGTERM);
    // Waits without a limit. The pid becomes -1, so that ending it again does nothing.
    waitpid(std::exchange(program, -1), nullptr, 0);
}

int Listen(const std::filesystem::path& socket) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Leaves at least one zero at the end. A path that does not fit is refused below rather than
    // bound in its shortened form; bind also fails when something already exists there.
    socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
    constexpr int kWaiting = 128;
    if (listening < 0 || socket.string().size() >= sizeof address.sun_path ||
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, kWaiting) != 0) {
        if (listening >= 0) close(listening);
        throw std::runtime_error("cannot listen at " + socket.string());
    }
    // The caller owns the descriptor and closes it. It is marked to close on exec, so a program
    // gets it only when StartProgram hands it over.
    return listening;
}

std::string Pactl(const std::string& command) {
    std::string output;
    // The command passes through a shell, which splits it at spaces. Errors are joined to the
    // output so that the exception can quote them.
    FILE* const pipe = popen(("pactl " + command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run pactl");
    char chunk[256];
    while (const size_t count = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, count);
    if (pclose(pipe) != 0) throw std::runtime_error(fmt::format("pactl {}: {}", command, output));
    return output;
}

void WaitUntilTheServerAnswers() {
    for (const auto end = Clock::now() + kPatience; std::system("pactl info >/dev/null 2>&1") != 0;) {
        if (Clock::now() > end) throw std::runtime_error("the sound server does not start");
        std::this_thread::sleep_for(kGlance);
    }
}

pid_t StartRecorder(const std::string& output, const std::filesystem::path& file) {
    return StartProgram(
        {"parec", "-d", output + ".monitor", "--format=float32le", fmt::format("--rate={}", LoopbackAudioDevice::kRate),
         "--channels=2", "--raw", "--latency-msec=10"},
        file);
}

bool PlaysWithin(const std::filesystem::path& file, std::chrono::seconds patience) {
    // Reads the whole file afresh each time, until it holds a tenth of a second of sound.
    for (const auto end = Clock::now() + patience; Capture::Read(file).Seconds() < 0.1;) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(kGlance);
    }
    return true;
}

void WaitUntilItPlays(const std::filesystem::path& file) {
    if (!PlaysWithin(file, kPatience)) throw std::runtime_error("the sound server's output does not play");
}

EnvironmentChange::EnvironmentChange(std::string name, const std::optional<std::string>& value)
    : _name(std::move(name)) {
    // Copied before the change, as setenv may invalidate the pointer. A variable that was empty is
    // kept apart from one that was unset.
    if (const char* before = std::getenv(_name.c_str())) _before = before;
    if (value) {
        setenv(_name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

// Changes to the same variable must end in the reverse order of their making, or an older value
// comes back too soon.
EnvironmentChange::~EnvironmentChange() {
    if (_before) {
        setenv(_name.c_str(), _before->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

}  // namespace hayloft
