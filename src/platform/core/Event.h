#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"

namespace hayloft {

template <class Signature>
class Event;

// Calls its subscribers in the order they were added. Adding and removing during a call count from the next one,
// and a subscriber that is destroyed drops out by itself.
template <class... Args>
class Event<void(Args...)> {
public:
    // Takes a method of the owner, or a lambda that lives as long as the owner.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Subscriber added{{owner, function}, {}};
        if constexpr (std::is_member_function_pointer_v<Function>) added.method = function;
        Subscribers next = Without([](const Subscriber&) { return false; });
        next.push_back(std::move(added));
        Replace(std::move(next));
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Replace(Without([&](const Subscriber& subscriber) {
            const Method* added = std::any_cast<Method>(&subscriber.method);
            return subscriber.callback.BelongsTo(owner) && added && *added == method;
        }));
    }

    // Removes everything that this owner added.
    void Remove(const Tracked* owner) {
        Replace(Without([&](const Subscriber& subscriber) { return subscriber.callback.BelongsTo(owner); }));
    }

    void Clear() { _subscribers.reset(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Subscribers> told = _subscribers) {
            for (const Subscriber& subscriber : *told) subscriber.callback(args...);
        }
    }

private:
    struct Subscriber {
        Callback<void(Args...)> callback;
        std::any method;
    };
    using Subscribers = std::vector<Subscriber>;

    template <class Predicate>
    Subscribers Without(Predicate unwanted) const {
        Subscribers kept;
        if (!_subscribers) return kept;
        for (const Subscriber& subscriber : *_subscribers) {
            if (subscriber.callback && !unwanted(subscriber)) kept.push_back(subscriber);
        }
        return kept;
    }

    void Replace(Subscribers next) { _subscribers = std::make_shared<const Subscribers>(std::move(next)); }

    // Never changed in place, so that a call in progress keeps the list that it began with.
    std::shared_ptr<const Subscribers> _subscribers;
};

}  // namespace hayloft
