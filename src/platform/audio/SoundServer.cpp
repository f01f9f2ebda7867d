#include "platform/audio/SoundServer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace hayloft {
namespace {

using Clock = std::chrono::steady_clock;

// How long one look at the connection may wait, so that a stop is seen soon.
constexpr auto kGlance = std::chrono::milliseconds(50);

// One connection to the server, driven by hand so that no wait is longer than a glance.
class Connection {
public:
    Connection() : _loop(pa_mainloop_new(), pa_mainloop_free) {
        if (_loop) _context.reset(pa_context_new(pa_mainloop_get_api(_loop.get()), "Hayloft"));
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (_context) pa_context_disconnect(_context.get());
    }

    // Found as any client of the server finds it, but never starts one: a server that is not running is absent.
    bool Connect() {
        return _context && pa_context_connect(_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }

    pa_context_state_t State() const { return pa_context_get_state(_context.get()); }

    // The name of the server's default output; empty when it has none. Asked once the connection is ready.
    void AskForTheDefaultOutput() {
        const auto take = [](pa_context*, const pa_server_info* info, void* into) {
            auto& name = *static_cast<std::optional<std::string>*>(into);
            name = info && info->default_sink_name ? info->default_sink_name : "";
        };
        _operation.reset(pa_context_get_server_info(_context.get(), take, &_defaultOutput));
    }
    const std::optional<std::string>& DefaultOutput() const { return _defaultOutput; }
    bool IsAsking() const { return _operation && pa_operation_get_state(_operation.get()) == PA_OPERATION_RUNNING; }

    // Waits at most `wait` for the server, and handles what it sent.
    void Attend(Clock::duration wait) {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
        if (pa_mainloop_prepare(_loop.get(), static_cast<int>(micros)) < 0 || pa_mainloop_poll(_loop.get()) < 0) return;
        pa_mainloop_dispatch(_loop.get());
    }

private:
    struct Unref {
        void operator()(pa_context* context) const { pa_context_unref(context); }
        void operator()(pa_operation* operation) const { pa_operation_unref(operation); }
    };

    std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> _loop;
    std::unique_ptr<pa_context, Unref> _context;
    std::unique_ptr<pa_operation, Unref> _operation;
    std::optional<std::string> _defaultOutput;
};

}  // namespace

SoundServer::Answer SoundServer::Ask(std::chrono::milliseconds patience, const std::stop_token& stop) {
    Connection connection;
    if (!connection.Connect()) return Answer::Absent;
    const Clock::time_point end = Clock::now() + patience;
    bool isAsked = false;
    for (Clock::time_point now = Clock::now(); now < end && !stop.stop_requested(); now = Clock::now()) {
        switch (connection.State()) {
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                return Answer::Absent;
            case PA_CONTEXT_READY:
                if (!std::exchange(isAsked, true)) connection.AskForTheDefaultOutput();
                if (const auto& name = connection.DefaultOutput())
                    return name->empty() ? Answer::NoOutput : Answer::Ready;
                if (!connection.IsAsking()) return Answer::Silent;
                break;
            default:
                break;
        }
        connection.Attend(std::min<Clock::duration>(kGlance, end - now));
    }
    return Answer::Silent;
}

}  // namespace hayloft
