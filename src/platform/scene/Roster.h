#pragma once

#include <vector>

#include "platform/scene/World.h"

namespace hayloft {

// The components of one kind that a service looks after, in the order they joined. Members may join, leave and be
// destroyed during a visit.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.emplace_back(member); }

    void Remove(const T* member) {
        for (Ref<T>& listed : _members) {
            if (listed == member) listed = nullptr;
        }
    }

    // Visits those that were members when it began and still are.
    template <class Visitor>
    void ForEach(Visitor visit) {
        if (_visits == 0) std::erase_if(_members, [](const Ref<T>& member) { return !member; });
        ++_visits;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) Guarded([&] { visit(*member); });
        }
        --_visits;
    }

private:
    std::vector<Ref<T>> _members;
    int _visits = 0;
};

}  // namespace hayloft
