#include "play/PipeWireServer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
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
constexpr const char* kOutput = "output";

// PipeWire's own settings, less what it needs no sound card for: it runs at the mix's rate, so that what the game
// played is heard exactly, and makes the null output itself, so that the output is there again after each restart.
constexpr const char* kOutputSettings = R"(context.properties = {{
    default.clock.rate = {0}
    default.clock.allowed-rates = [ {0} ]
}}
context.objects = [
    {{ factory = adapter
      args = {{
          factory.name = support.null-audio-sink
          node.name = {1}
          node.description = {1}
          media.class = Audio/Sink
          audio.format = F32
          audio.rate = {0}
          audio.channels = 2
          audio.position = [ FL FR ]
          node.driver = true
          priority.driver = 2000
          priority.session = 2000
          object.linger = true
      }}
    }}
]
)";

// The session manager's own start, less the machine's sound cards and cameras, which are not the test's.
constexpr const char* kSessionManagerStart = R"(load_module("metadata")
default_access.enable()
device_defaults.enable()
stream_defaults.enable()
load_script("intended-roles.lua")
)";

}  // namespace

// The sockets' paths must be short, and a test's own folder may be long.
std::filesystem::path PipeWireServer::MakeFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "pipewire-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for PipeWire");
    return folder;
}

PipeWireServer::PipeWireServer(bool startsTheSessionManager) {
    try {
        Prepare();
        Start(startsTheSessionManager);
    } catch (...) {
        Leave();
        throw;
    }
}

void PipeWireServer::Prepare() {
    std::filesystem::create_directories(_folder / "config" / "pipewire" / "pipewire.conf.d");
    std::filesystem::create_directories(_folder / "config" / "wireplumber" / "main.lua.d");
    std::filesystem::create_directories(_folder / "home");
    std::filesystem::create_directories(_folder / "state");
    std::filesystem::create_directories(_folder / "pulse");
    std::ofstream(_folder / "config" / "pipewire" / "pipewire.conf.d" / "output.conf")
        << fmt::format(kOutputSettings, LoopbackAudioDevice::kRate, kOutput);
    std::ofstream(_folder / "config" / "wireplumber" / "main.lua.d" / "90-enable-all.lua") << kSessionManagerStart;
    // Held for the parts, as a desktop's service manager holds them, so that a client that comes while the parts
    // restart waits for them rather than finding no server.
    _pipewireSocket = Listen(_folder / "pipewire-0");
    _pulseSocket = Listen(_folder / "pulse" / "native");
    // The parts speak to each other on a session bus, which no desktop login has started here; it outlives restarts,
    // as a login's does.
    _bus = StartProgram(
        {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + (_folder / "bus").string()},
        _folder / "bus.out");
}

PipeWireServer::~PipeWireServer() {
    Leave();
}

void PipeWireServer::Leave() {
    Stop();
    EndProgram(_bus);
    for (const int socket : {_pipewireSocket, _pulseSocket}) {
        if (socket >= 0) close(socket);
    }
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string PipeWireServer::PulseAddress() const {
    return "unix:" + (_folder / "pulse" / "native").string();
}

pid_t PipeWireServer::StartPart(const std::string& program, const std::vector<int>& sockets) {
    return StartProgram({program}, _folder / (program + ".out"),
                        {{"HOME", (_folder / "home").string()},
                         {"XDG_RUNTIME_DIR", _folder.string()},
                         {"XDG_CONFIG_HOME", (_folder / "config").string()},
                         {"XDG_STATE_HOME", (_folder / "state").string()},
                         {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_folder / "bus").string()}},
                        sockets);
}

void PipeWireServer::Start(bool startsTheSessionManager) {
    for (const auto end = Clock::now() + kPatience; !std::filesystem::exists(_folder / "bus");) {
        if (Clock::now() > end) throw std::runtime_error("the session bus does not start");
        std::this_thread::sleep_for(kGlance);
    }
    _pipewire = StartPart("pipewire", {_pipewireSocket});
    _pulse = StartPart("pipewire-pulse", {_pulseSocket});
    WaitUntilTheServerAnswers();
    for (const auto end = Clock::now() + kPatience; Pactl("list short sinks").find(kOutput) == std::string::npos;) {
        if (Clock::now() > end) throw std::runtime_error("PipeWire's output does not come");
        std::this_thread::sleep_for(kGlance);
    }
    if (startsTheSessionManager) StartTheSessionManager();
}

void PipeWireServer::StartTheSessionManager() {
    _sessionManager = StartPart("wireplumber");
    // The session manager is up once it has linked the recorder to the output. One that is slow to start on a busy
    // machine may leave a recorder's stream unlinked for good, so the recorder is made anew until it hears the output.
    constexpr int kTries = 4;
    constexpr auto kTry = std::chrono::seconds(5);
    for (int recorder = 1;; ++recorder) {
        _heard = _folder / fmt::format("heard-{}.raw", ++_recordings);
        _recorder = StartRecorder(kOutput, _heard);
        if (PlaysWithin(_heard, kTry)) return;
        EndProgram(_recorder);
        if (recorder == kTries) throw std::runtime_error("the sound server's output does not play");
    }
}

void PipeWireServer::Stop() {
    EndProgram(_recorder);
    EndProgram(_pulse);
    EndProgram(_sessionManager);
    EndProgram(_pipewire);
}

void PipeWireServer::Restart() {
    Stop();
    Start(true);
}

}  // namespace hayloft
