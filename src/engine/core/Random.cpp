#include "engine/core/Random.h"

namespace velliora {

// SplitMix64: unlike the standard distributions, it gives the same draws with every standard library.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Get().Next() % span));
}

float Random::Range(float low, float high) {
    constexpr int kBits = 24;
    const float fraction = static_cast<float>(Get().Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return low + (high - low) * fraction;
}

}  // namespace velliora
