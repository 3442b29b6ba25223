#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Ambient.h"

namespace velliora {

/// The game's one seeded source of chance. Drawing code must not use it, or pictures would change the run.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to but excluding `high`; `low` when the range is empty.
    static int Range(int low, int high);
    /// From `low` to `high`, both included.
    static float Range(float low, float high);
    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace velliora
