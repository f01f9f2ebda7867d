/*
 * Picks a random sign, and draws distinct integers by shuffling the full range and cutting it
 * short.
 */
#include "common/Helper.h"

#include <numeric>

namespace hayloft::Helper {

int GetSignRnd() {
    return Random::Range(0, 101) <= 50 ? -1 : 1;
}

std::vector<int> GetListIntRnd(int rnd_from, int rnd_to, int count) {
    // From 3 to 7 with a count of 2 shuffles 3, 4, 5, 6 and keeps two. A reversed range counts as
    // empty.
    const int size = std::max(rnd_to - rnd_from, 0);
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), rnd_from);
    SortListRnd(numbers);
    numbers.resize(std::clamp(count, 0, size));
    return numbers;
}

}  // namespace hayloft::Helper
