#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Random.h"

// Random signs, picks and shuffles, from the world's random numbers.
namespace hayloft::Helper {

// -1 or 1.
int GetSignRnd();

// At most `count` different integers from `rnd_from` up to, and without, `rnd_to`, in a random order.
std::vector<int> GetListIntRnd(int rnd_from, int rnd_to, int count);

// An empty list gives none, or the empty text.
template <class T>
T GetListRnd(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random::Index(list.size())];
}

template <class T>
void SortListRnd(std::vector<T>& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Random::Index(left)]);
}

}  // namespace hayloft::Helper
