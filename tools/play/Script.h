#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "play/Player.h"

namespace hayloft {

// Steps such as "wait:2", "tap:0,0.5" or "down:0,1,1+down:1,0,0", checked before any of them runs.
class Script {
public:
    // Throws std::invalid_argument for a step that it does not understand.
    explicit Script(const std::vector<std::string>& steps);

    // Throws a StepFailure that names the step.
    void Run(Player& player, std::ostream& out) const;

    // A line for each kind of step.
    static std::string Help();

private:
    struct Step {
        std::string text;
        std::function<void(Player&, std::ostream&)> run;
    };

    void Add(std::string_view joinedSteps);

    std::vector<Step> _steps;
};

}  // namespace hayloft
