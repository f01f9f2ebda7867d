#include "play/PulseServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/audio/AudioDevice.h"

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kGlance = std::chrono::milliseconds(20);

// Starts a program with its output in a file; it ends with this process at the latest.
pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& output,
            const std::filesystem::path& home) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int into = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int errors = open((output.string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (into < 0 || errors < 0 || dup2(into, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(1);
        if (!home.empty()) {
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
            setenv("PULSE_RUNTIME_PATH", home.c_str(), 1);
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

void End(pid_t& child) {
    if (child < 0) return;
    kill(child, SIGCONT);
    kill(child, SIGTERM);
    waitpid(std::exchange(child, -1), nullptr, 0);
}

}  // namespace

PulseServer::PulseServer(const std::filesystem::path& folder) : _folder(folder / "sound-server") {
    std::filesystem::create_directories(_folder);
    std::ofstream(_folder / "server.pa") << fmt::format(
        "load-module module-native-protocol-unix socket={} auth-anonymous=1\n", (_folder / "socket").string());
    _server = Start({"pulseaudio", "-n", "-F", (_folder / "server.pa").string(), "--daemonize=no",
                     "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "--disallow-exit",
                     "--log-target=file:" + (_folder / "server.log").string()},
                    _folder / "server.out", _folder);
    setenv("PULSE_SERVER", Address().c_str(), 1);
    // The game chooses its output itself here, as on a desktop.
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER")) _chosenDriver = chosen;
    unsetenv("SDL_AUDIODRIVER");
    for (const auto end = Clock::now() + kPatience; std::system("pactl info >/dev/null 2>&1") != 0;) {
        if (Clock::now() > end) throw std::runtime_error("the sound server does not start");
        std::this_thread::sleep_for(kGlance);
    }
}

PulseServer::~PulseServer() {
    StopRecording();
    End(_server);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    unsetenv("PULSE_SERVER");
    if (_chosenDriver) setenv("SDL_AUDIODRIVER", _chosenDriver->c_str(), 1);
}

std::string PulseServer::Address() const {
    return "unix:" + (_folder / "socket").string();
}

std::string PulseServer::Control(const std::string& command) const {
    std::string output;
    FILE* const pipe = popen(("pactl " + command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run pactl");
    char chunk[256];
    while (const size_t count = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, count);
    if (pclose(pipe) != 0) throw std::runtime_error(fmt::format("pactl {}: {}", command, output));
    return output;
}

void PulseServer::AddOutput(bool waitsUntilItPlays) {
    StopRecording();
    const std::string name = fmt::format("output-{}", ++_outputs);
    // Floats, as the game sends, so that what it played is heard exactly.
    _module = Control(fmt::format("load-module module-null-sink sink_name={} format=float32le rate={} channels=2", name,
                                  LoopbackAudioDevice::kRate));
    while (!_module.empty() && _module.back() == '\n') _module.pop_back();
    Control("set-default-sink " + name);
    _heard = _folder / (name + ".raw");
    _recorder =
        Start({"parec", "-d", name + ".monitor", "--format=float32le",
               fmt::format("--rate={}", LoopbackAudioDevice::kRate), "--channels=2", "--raw", "--latency-msec=10"},
              _heard, {});
    for (const auto end = Clock::now() + kPatience; waitsUntilItPlays && Heard().Seconds() < 0.1;) {
        if (Clock::now() > end) throw std::runtime_error("the sound server's output does not play");
        std::this_thread::sleep_for(kGlance);
    }
}

void PulseServer::RemoveOutput() {
    Control("unload-module " + _module);
    _module.clear();
}

void PulseServer::StopRecording() {
    End(_recorder);
}

void PulseServer::Freeze() {
    kill(_server, SIGSTOP);
}

void PulseServer::Thaw() {
    kill(_server, SIGCONT);
}

Capture PulseServer::Heard() const {
    return Capture::Read(_heard);
}

int PulseServer::GameStreams() const {
    const std::string streams = Control("list short sink-inputs");
    return static_cast<int>(std::ranges::count(streams, '\n'));
}

SilentServer::SilentServer(const std::filesystem::path& folder) : _socket(folder / "silent-server") {
    _listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    _socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Connections wait in the queue and are never taken, so each client waits for an answer for ever.
    constexpr int kWaiting = 128;
    if (_listening < 0 || bind(_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listening, kWaiting) != 0) {
        throw std::runtime_error("cannot make a silent server");
    }
}

SilentServer::~SilentServer() {
    close(_listening);
    std::filesystem::remove(_socket);
}

}  // namespace hayloft
