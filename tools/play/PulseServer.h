#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "play/Capture.h"
#include "play/Programs.h"

namespace hayloft {

// A desktop's sound server of one's own: PulseAudio in a folder of its own, with null outputs that play in real time,
// as a sound card would, and a recorder at the current output's monitor, which hears what that output played. The
// game in this process, and any that it starts, finds it as every client does while this lives.
class PulseServer {
public:
    // With no output at first.
    explicit PulseServer(const std::filesystem::path& folder);
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;
    ~PulseServer();

    // Where a client finds it.
    std::string Address() const;

    // A new output, which becomes the server's default; from now on the recorder hears that one. Unless told not to
    // wait, it returns once the output plays in step with the clock, which a new null output only does after its first
    // two seconds.
    void AddOutput(bool waitsUntilItPlays = true);
    // The output goes, as a sound card that is pulled out. The recorder keeps what it heard.
    void RemoveOutput();
    // The server stops answering, as a hung one does, and then goes on.
    void Freeze();
    void Thaw();

    // What the current output played since it was added, and the file that the recorder writes it into.
    Capture Heard() const;
    const std::filesystem::path& HeardFile() const { return _heard; }
    // How many of the game's streams play on the current output now.
    int GameStreams() const;

private:
    void StopRecording();

    std::filesystem::path _folder;
    EnvironmentChange _address{"PULSE_SERVER", Address()};
    // The game chooses its output itself here, as on a desktop.
    EnvironmentChange _driver{"SDL_AUDIODRIVER", std::nullopt};
    pid_t _server = -1;
    pid_t _recorder = -1;
    int _outputs = 0;
    std::string _module;
    std::filesystem::path _heard;
};

// A sound server that takes every connection and never answers, as a hung one does, while this lives.
class SilentServer {
public:
    explicit SilentServer(const std::filesystem::path& folder);
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer();

    std::string Address() const { return "unix:" + _socket.string(); }

private:
    std::filesystem::path _socket;
    int _listening = -1;
};

}  // namespace hayloft
