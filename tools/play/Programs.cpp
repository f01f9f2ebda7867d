#include "play/Programs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "play/Capture.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kGlance = std::chrono::milliseconds(20);

}  // namespace

pid_t StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const std::vector<int>& sockets) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int into = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int errors = open((output.string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (into < 0 || errors < 0 || dup2(into, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(1);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        // The service manager's way: the sockets from the first descriptor after the standard ones on, and a count
        // that names the program, so that its own children do not take them for theirs.
        constexpr int kFirstSocket = 3;
        for (size_t index = 0; index < sockets.size(); ++index) {
            if (dup2(sockets[index], kFirstSocket + static_cast<int>(index)) < 0) _exit(1);
        }
        if (!sockets.empty()) {
            setenv("LISTEN_FDS", std::to_string(sockets.size()).c_str(), 1);
            setenv("LISTEN_PID", std::to_string(getpid()).c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start " + arguments[0]);
    return child;
}

void EndProgram(pid_t& program) {
    if (program < 0) return;
    kill(program, SIGCONT);
    kill(program, SIGTERM);
    waitpid(std::exchange(program, -1), nullptr, 0);
}

int Listen(const std::filesystem::path& socket) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
    constexpr int kWaiting = 128;
    if (listening < 0 || socket.string().size() >= sizeof address.sun_path ||
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, kWaiting) != 0) {
        if (listening >= 0) close(listening);
        throw std::runtime_error("cannot listen at " + socket.string());
    }
    return listening;
}

std::string Pactl(const std::string& command) {
    std::string output;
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

void WaitUntilItPlays(const std::filesystem::path& file) {
    for (const auto end = Clock::now() + kPatience; Capture::Read(file).Seconds() < 0.1;) {
        if (Clock::now() > end) throw std::runtime_error("the sound server's output does not play");
        std::this_thread::sleep_for(kGlance);
    }
}

EnvironmentChange::EnvironmentChange(std::string name, const std::optional<std::string>& value)
    : _name(std::move(name)) {
    if (const char* before = std::getenv(_name.c_str())) _before = before;
    if (value) {
        setenv(_name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

EnvironmentChange::~EnvironmentChange() {
    if (_before) {
        setenv(_name.c_str(), _before->c_str(), 1);
    } else {
        unsetenv(_name.c_str());
    }
}

}  // namespace hayloft
