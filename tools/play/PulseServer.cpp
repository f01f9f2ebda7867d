/*
 * Runs a private PulseAudio from a small script in its own folder, and steers it through pactl and
 * signals. Each AddOutput loads a null sink, makes it the default and points a new recorder at it;
 * Heard reads that recorder's file. SilentServer is just a listening socket that nobody serves.
 */
#include "play/PulseServer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"

namespace hayloft {

PulseServer::PulseServer(const std::filesystem::path& folder) : _folder(folder / "sound-server") {
    std::filesystem::create_directories(_folder);
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the server reads it.
    std::ofstream(_folder / "server.pa") << fmt::format(
        "load-module module-native-protocol-unix socket={} auth-anonymous=1\n", (_folder / "socket").string());
    _server = StartProgram({"pulseaudio", "-n", "-F", (_folder / "server.pa").string(), "--daemonize=no",
                            "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "--disallow-exit",
                            "--log-target=file:" + (_folder / "server.log").string()},
                           _folder / "server.out",
                           {{"HOME", _folder}, {"XDG_RUNTIME_DIR", _folder}, {"PULSE_RUNTIME_PATH", _folder}});
    // PULSE_SERVER already names this server, because the members that set it are built before
    // this body runs.
    WaitUntilTheServerAnswers();
}

PulseServer::~PulseServer() {
    // The recorder and the server end first, so that neither still writes into the folder as it is
    // removed.
    StopRecording();
    EndProgram(_server);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string PulseServer::Address() const {
    return "unix:" + (_folder / "socket").string();
}

void PulseServer::AddOutput(bool waitsUntilItPlays) {
    StopRecording();
    // Numbers are not used again, so each output has a recording of its own.
    const std::string name = fmt::format("output-{}", ++_outputs);
    // Floats, as the game sends, so that what it played is heard exactly.
    _module = Pactl(fmt::format("load-module module-null-sink sink_name={} format=float32le rate={} channels=2", name,
                                LoopbackAudioDevice::kRate));
    while (!_module.empty() && _module.back() == '\n') _module.pop_back();
    Pactl("set-default-sink " + name);
    _heard = _folder / (name + ".raw");
    _recorder = StartRecorder(name, _heard);
    if (waitsUntilItPlays) WaitUntilItPlays(_heard);
}

void PulseServer::RemoveOutput() {
    // The module's number, trimmed of its newline by AddOutput. Only the newest is kept, so an
    // earlier output stays loaded when another is added.
    Pactl("unload-module " + _module);
    _module.clear();
}

void PulseServer::StopRecording() {
    EndProgram(_recorder);
}

void PulseServer::Freeze() {
    // Calls that go through Pactl would wait for an answer until Thaw.
    kill(_server, SIGSTOP);
}

void PulseServer::Thaw() {
    kill(_server, SIGCONT);
}

Capture PulseServer::Heard() const {
    return Capture::Read(_heard);
}

int PulseServer::GameStreams() const {
    const std::string streams = Pactl("list short sink-inputs");
    // One line for each stream, so no streams give 0.
    return static_cast<int>(std::ranges::count(streams, '\n'));
}

SilentServer::SilentServer(const std::filesystem::path& folder)
    // Connections wait in the queue and are never taken, so each client waits for an answer for ever.
    : _socket(folder / "silent-server"), _listening(Listen(_socket)) {}

SilentServer::~SilentServer() {
    close(_listening);
    // Closing a Unix socket leaves its file behind, and a later bind to the same path would fail.
    std::filesystem::remove(_socket);
}

}  // namespace hayloft
