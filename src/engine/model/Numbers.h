#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Data.h"

namespace velliora {

/// The numbers after one key of a part: a list, or a bare number. Asking for one that is not there fails the data.
class Numbers {
public:
    explicit Numbers(const Data& data);

    float operator[](std::size_t index) const;
    float Or(std::size_t index, float fallback) const { return index < values.size() ? values[index] : fallback; }
    /// A whole number of 1 or more.
    int Count(std::size_t index) const;
    /// All of them, two by two.
    std::vector<Vec2> Pairs() const;
    /// Those from `first` on, three by three.
    std::vector<Vec3> Triples(std::size_t first) const;

private:
    Data data;
    std::vector<float> values;
};

}  // namespace velliora
