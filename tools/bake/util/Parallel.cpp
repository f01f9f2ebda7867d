/*
 * Threads draw indices from one shared counter until it passes `count`, so a slow call holds up
 * just its own thread.
 */
#include "bake/util/Parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "bake/util/BakeError.h"

namespace hayloft {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failuresLock;
    // Sorted and without repeats, so the message does not depend on which thread failed first.
    std::set<std::string> failures;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard guard(failuresLock);
                failures.insert(error.what());
            }
        }
    };

    const size_t workers = std::min<size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    // Starts at 1 because the calling thread drains too, which also gets the work done when the
    // number of cores is reported as 0.
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(drain);
    drain();
    // Joins the threads, so `failures` can be read below without its lock.
    threads.clear();

    std::string lines;
    for (const std::string& failure : failures) lines += (lines.empty() ? "" : "\n") + failure;
    if (!failures.empty()) throw BakeError(lines);
}

}  // namespace hayloft
