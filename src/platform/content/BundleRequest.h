#pragma once

#include <memory>
#include <string>

#include "platform/content/Bundle.h"

namespace hayloft {

// Fetches a bundle in steps, one a frame, so that a loading screen can show how far it is: the file is opened, and
// then its pictures go to the graphics device.
class BundleRequest {
public:
    // A location as Resources::OpenBundle takes it.
    explicit BundleRequest(std::string location) : _location(std::move(location)) {}

    void Advance();
    bool IsDone() const { return _step == Step::Done; }
    float Progress() const { return static_cast<float>(_step) / static_cast<float>(Step::Done); }
    // None, after an error line, when the bundle is missing or damaged.
    const std::shared_ptr<Bundle>& Result() const { return _bundle; }

private:
    enum class Step { Open, Pictures, Done };

    std::string _location;
    Step _step = Step::Open;
    std::shared_ptr<Bundle> _bundle;
};

}  // namespace hayloft
