#pragma once

#include <vector>

namespace hayloft {

// A smooth curve through keys of time and value. Before the first key and after the last it stays level.
class Curve {
public:
    // A key at a time that has one already is ignored.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    struct Key {
        float time;
        float value;
    };

    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace hayloft
