#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/scene/Service.h"

namespace hayloft {

class Component;

// Resumes every started routine when its wait is over.
class RoutineRunner : public Service {
public:
    void Start(const Component& owner, std::string_view name, Routine routine);
    // Without a name, stops all routines of the owner.
    void Stop(const Component& owner, std::optional<std::string_view> name);
    void Step(FramePhase phase) override;

private:
    struct Started {
        const Component* owner;
        std::string name;
        Routine routine;
        Routine::Progress progress;
        std::uint64_t lastFrame = 0;
    };

    static void Resume(Started& started);

    // A stopped routine stays here until the end of the phase, because it may be the one that is running.
    std::vector<std::unique_ptr<Started>> _started;
};

}  // namespace hayloft
