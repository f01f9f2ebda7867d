#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Service.h"

namespace hayloft {

// One run of the game: its services, its objects and its frames. There is one at a time, and nothing of a run
// survives it.
class World {
public:
    explicit World(std::uint32_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // The world's service of that class, made on first use.
    template <class S>
    static S& Get() {
        if (S* service = Find<S>()) return *service;
        return Provide<S>(std::make_unique<S>());
    }

    template <class S>
    static S* Find() {
        return Slot<S>();
    }

    // Lets a driver choose the backend behind S, before anything asks for it.
    template <class S>
    static S& Provide(std::unique_ptr<S> service) {
        Slot<S>() = service.get();
        Current()._services.push_back(std::move(service));
        return *Slot<S>();
    }

    // Runs one frame that took `seconds` on the driver's clock.
    void Step(float seconds);

private:
    template <class S>
    static Ref<S>& Slot() {
        static Ref<S> service;
        return service;
    }

    std::vector<std::unique_ptr<Service>> _services;
};

}  // namespace hayloft
