#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace hayloft {

// What a routine can wait for, beside another routine. Each takes at least until the next frame.
struct NextFrame {};
struct Seconds {
    explicit Seconds(float seconds) : length(seconds) {}
    float length;
};
struct RealSeconds {
    explicit RealSeconds(float seconds) : length(seconds) {}
    float length;
};

// Timed work written as straight code, and started with Component::StartRoutine:
//     Routine Door::OnShut_Delay(float delay) { co_await Seconds(delay); Shut(); }
// Take arguments by value: they must outlive the waits.
class [[nodiscard]] Routine {
public:
    // What a started routine, with all that it has nested, is waiting for.
    struct Progress {
        std::coroutine_handle<> innermost;
        float secondsLeft = 0;
        bool isRealTime = false;
        bool isStopped = false;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        // Hands control back to the routine that awaited this one.
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                const promise_type& promise = finished.promise();
                return promise.caller && !promise.progress->isStopped ? promise.caller : std::noop_coroutine();
            }
        };

        // Runs a nested routine. The temporary that owns it lives until the wait is over.
        struct Nest : std::suspend_always {
            Handle nested;
            Handle await_suspend(Handle outer) const {
                nested.promise().progress = outer.promise().progress;
                nested.promise().caller = outer;
                return nested;
            }
            void await_resume() const {
                if (nested.promise().failure) std::rethrow_exception(nested.promise().failure);
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Wait(0, true); }
        std::suspend_always await_transform(Seconds wait) { return Wait(wait.length, false); }
        std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.length, true); }
        Nest await_transform(Routine&& nested) { return {{}, nested._handle}; }

        std::suspend_always Wait(float seconds, bool isRealTime) {
            *progress = {Handle::from_promise(*this), seconds, isRealTime, progress->isStopped};
            return {};
        }
    };

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace hayloft
