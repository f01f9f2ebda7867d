#include "platform/scene/World.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

World* current = nullptr;

}  // namespace

void LogFailure(const std::exception& failure) {
    Log::Error("{}", failure.what());
}

World::World(std::uint32_t seed) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    Provide(std::make_unique<Random>(seed));
    Get<Time>();
    Get<Scene>();
}

World::~World() {
    Get<Scene>().Clear();
    // Newest first, since a service may have used the older ones.
    while (!_services.empty()) {
        const std::unique_ptr<Service> newest = std::move(_services.back());
        _services.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Step(float seconds) {
    using enum FramePhase;
    Get<Time>().Advance(seconds);
    for (const FramePhase phase :
         {Input, FirstFrame, Physics, Frame, Tweens, Animation, Routines, Destruction, Audio}) {
        // By index: a step may bring a new service into being.
        for (size_t i = 0; i < _services.size(); ++i) Guarded([&] { _services[i]->Step(phase); });
    }
}

}  // namespace hayloft
