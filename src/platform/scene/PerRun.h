#pragma once

#include "platform/scene/World.h"

namespace hayloft {

// A static value that starts afresh in every world: `static inline PerRun<int> _count{3};`, read as `*_count`.
template <class T>
class PerRun {
public:
    PerRun() = default;
    explicit PerRun(T initial) : _initial(std::move(initial)) {}

    T& operator*() {
        if (!_held) _held = World::Get<Store>().Hold(_initial);
        return _held->value;
    }
    T* operator->() { return &**this; }

private:
    struct Held : Tracked {
        explicit Held(const T& initial) : value(initial) {}
        T value;
    };

    // Owns the values, so that they end with the world.
    struct Store : Service {
        Held* Hold(const T& initial) { return values.emplace_back(std::make_unique<Held>(initial)).get(); }
        std::vector<std::unique_ptr<Held>> values;
    };

    T _initial{};
    Ref<Held> _held;
};

}  // namespace hayloft
