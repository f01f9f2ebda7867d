#pragma once

#include <stdexcept>
#include <string>

namespace hayloft {

// A fault in the content. Its text names the place, from the file inward.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `work`, and puts `place` in front of whatever it fails with.
template <class Work>
decltype(auto) Within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError(place + ": " + error.what());
    }
}

}  // namespace hayloft
