#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"

namespace hayloft {

template <class Signature>
class Callback;

// One function to call later. It may be replaced or destroyed while it runs. With an owner it reads as none once
// the owner is gone, and calling none does nothing:
//     move->Move(x, {this, &Hen::OnMove_Complete});        fade->FadeIn({this, [this] { Leave(); }});
// A function that has no use for the arguments may take none.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : _target(std::make_shared<Target>(Target{std::move(function)})) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : _target(std::make_shared<Target>(Target{Bind(owner, std::move(function)), owner, owner->Life()})) {}

    explicit operator bool() const { return _target && (!_target->owner || !_target->life.expired()); }
    bool BelongsTo(const Tracked* owner) const { return _target && _target->owner == owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<const Target> running = _target;
        return running->function(std::forward<Args>(args)...);
    }

    // Leaves none behind, so `callback.Take()()` is a one-shot call that may store the next callback.
    Callback Take() { return std::exchange(*this, nullptr); }

private:
    struct Target {
        std::function<Result(Args...)> function;
        const Tracked* owner = nullptr;
        std::weak_ptr<const void> life;
    };

    template <class Owner, class Function>
    static std::function<Result(Args...)> Bind(Owner* owner, Function function) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            return [function]([[maybe_unused]] Args... args) mutable -> Result {
                if constexpr (std::is_invocable_v<Function&, Args...>) {
                    return function(std::forward<Args>(args)...);
                } else {
                    return function();
                }
            };
        } else {
            return [owner, function]([[maybe_unused]] Args... args) -> Result {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    return (owner->*function)(std::forward<Args>(args)...);
                } else {
                    return (owner->*function)();
                }
            };
        }
    }

    std::shared_ptr<const Target> _target;
};

using Action = Callback<void()>;

}  // namespace hayloft
