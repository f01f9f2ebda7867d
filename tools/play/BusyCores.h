#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace hayloft {

// Keeps every core busy while it lives, as a desktop that compiles or plays a video beside the game does.
class BusyCores {
public:
    explicit BusyCores(bool isOn = true) {
        for (unsigned core = 0; isOn && core < std::thread::hardware_concurrency(); ++core) {
            _loops.emplace_back([this] {
                // Kept in memory, so that the loop is not taken away as doing nothing.
                volatile std::uint64_t spins = 0;
                while (!_isDone.load(std::memory_order_relaxed)) spins = spins + 1;
            });
        }
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    ~BusyCores() { _isDone = true; }

private:
    std::atomic<bool> _isDone = false;
    std::vector<std::jthread> _loops;
};

}  // namespace hayloft
