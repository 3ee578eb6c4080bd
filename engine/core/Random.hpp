#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of randomness. Integer ranges include both ends; floats come from
// [0, 1]. The mapping from raw bits is our own, so a seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : bits_(seed) {}
    void seed(std::uint64_t seed) { bits_.seed(seed); }

    int range(int minInclusive, int maxInclusive);
    float range(float min, float max);
    float value(); // uniform in [0, 1], both ends included
    bool chance(float probability) { return value() < probability; }

private:
    std::uint64_t next() { return bits_(); }
    std::mt19937_64 bits_;
};

} // namespace engine
