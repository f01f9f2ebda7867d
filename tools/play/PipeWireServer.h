#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/Capture.h"
#include "play/Programs.h"

namespace hayloft {

// The sound server of a desktop as Debian's has it: PipeWire, its session manager, which links each stream to an
// output, and its server for PulseAudio's clients, in a folder of their own, made for them, with a session bus of their
// own, and one null output that plays in real time, as a sound card would, with a recorder at its monitor. The game in
// this process finds it as every client does while this lives: SDL's driver for PipeWire as well as the game's own
// choice.
class PipeWireServer {
public:
    // Unless told otherwise, it returns once the output plays and the recorder hears it.
    explicit PipeWireServer(bool startsTheSessionManager = true);
    PipeWireServer(const PipeWireServer&) = delete;
    PipeWireServer& operator=(const PipeWireServer&) = delete;
    ~PipeWireServer();

    // Where a client of PulseAudio's kind finds it. PipeWire's own find it by PIPEWIRE_RUNTIME_DIR, which this sets.
    std::string PulseAddress() const;

    // The session manager comes up late, as at a desktop's login; the recorder, which it links to the output, with it.
    void StartTheSessionManager();
    // PipeWire and its parts stop and start again, as a person's `systemctl --user restart pipewire` does. The
    // recorder starts afresh with them: from then on it hears the output as it plays after the restart.
    void Restart();

    // What the output played since the recorder last started.
    Capture Heard() const { return Capture::Read(_heard); }

private:
    static std::filesystem::path MakeFolder();
    // Its settings, the sockets that it keeps for the parts and the session bus.
    void Prepare();
    void Start(bool startsTheSessionManager);
    void Stop();
    // Ends everything and leaves nothing behind.
    void Leave();
    pid_t StartPart(const std::string& program, const std::vector<int>& sockets = {});

    std::filesystem::path _folder = MakeFolder();
    EnvironmentChange _pulseAddress{"PULSE_SERVER", PulseAddress()};
    EnvironmentChange _runtimeFolder{"PIPEWIRE_RUNTIME_DIR", _folder.string()};
    // The game chooses its output itself, as on a desktop, unless a test chooses SDL's driver for it.
    EnvironmentChange _driver{"SDL_AUDIODRIVER", std::nullopt};
    int _pipewireSocket = -1;
    int _pulseSocket = -1;
    pid_t _bus = -1;
    pid_t _pipewire = -1;
    pid_t _sessionManager = -1;
    pid_t _pulse = -1;
    pid_t _recorder = -1;
    int _recordings = 0;
    std::filesystem::path _heard;
};

}  // namespace hayloft
