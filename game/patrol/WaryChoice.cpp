/*
 * Narrows a direction table in two passes. The first measures how far the next tile on each open
 * side lies from the car and finds the farthest; the second closes the nearer sides and rewrites
 * the open count to match.
 */
#include "game/patrol/WaryChoice.hpp"

#include "game/patrol/RoadSide.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Drops z, so a difference in z between car and tile does not count as distance.
float flatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::distance({a.x, a.y, 0}, {b.x, b.y, 0});
}

} // namespace

void WaryChoice::keepWaysAway(Road::Directions& ways, engine::Vector3 tile, engine::Vector3 car) {
    if (ways[Road::openCountIndex] <= 1 || flatDistance(tile, car) > watchTiles * RoadSide::tileSpacing)
        return;
    std::array<float, RoadSide::count> distance{};
    float farthest = -1;
    for (int side = 0; side < RoadSide::count; ++side) {
        if (ways[static_cast<std::size_t>(side)] == RoadSide::none)
            continue;
        distance[static_cast<std::size_t>(side)] = flatDistance(tile + RoadSide::neighbourOffset(side), car);
        farthest = std::max(farthest, distance[static_cast<std::size_t>(side)]);
    }
    // Distances of grid points differ by far more than this, or not at all.
    constexpr float sameDistance = 0.01f;
    int kept = 0;
    for (int side = 0; side < RoadSide::count; ++side) {
        int& way = ways[static_cast<std::size_t>(side)];
        if (way == RoadSide::none)
            continue;
        // Kept ways are renumbered from 1 without gaps: open ways 1, 2 and 3 at distances 2, 4 and
        // 4 become none, 1 and 2, with a count of 2.
        if (distance[static_cast<std::size_t>(side)] < farthest - sameDistance)
            way = RoadSide::none;
        else
            way = ++kept;
    }
    ways[Road::openCountIndex] = kept;
}

} // namespace game
