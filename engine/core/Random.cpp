/*
 * Maps raw draws from next() onto int and float ranges.
 */
#include "engine/core/Random.hpp"

#include <utility>

namespace engine {

int Random::range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive)
        std::swap(minInclusive, maxInclusive);
    // Widened to 64 bits because the full int range holds 2^32 values.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // For span 6, limit is a multiple of 6 and the top 4 values are redrawn.
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 bits fit a float exactly, so both 0 and 1 can come out.
    constexpr std::uint64_t steps = (1u << 24) - 1;
    return static_cast<float>(next() >> 40) / static_cast<float>(steps);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
